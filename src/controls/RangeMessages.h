#pragma once

#include <QString>

// The numeric field's own texts for a value outside its limits, in English,
// French and German. Each template holds one comma, between "(" and ")",
// where the value goes.
struct RangeTemplates {
    QString below;
    QString above;
};

// The templates of a language index (0 English, 1 French, 2 German); false
// and nothing written for any other index, which keeps the texts in force.
bool RangeTemplatesFor(int langage, RangeTemplates& templates);

// "<template before its comma><value><template after its comma><limit>)".
QString BuildRangeMessage(const QString& templ, const QString& valueText,
                          const QString& limitText);
