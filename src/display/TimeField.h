#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>
#include <QWidget>

// A one-line read-only text, centred, drawn by itself on the palette's base
// colour. The time line is rewritten at every frame: a line edit would lay
// the text out and shape it twice a frame and have the window behind it
// painted too. This field keeps each character's glyph once shaped, so a new
// text costs no layout, and it paints only itself, only when its text
// changes.
class TimeField : public QWidget {
public:
    explicit TimeField(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool isReadOnly() const { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0.0;
    };
    // Draws the text from the kept glyphs; false when a character has no
    // glyph of its own in the font (the painter then finds a fallback).
    bool DrawGlyphs(QPainter& painter);
    bool GlyphFor(QChar character, Glyph& glyph);

    QString m_text;
    QRawFont m_rawFont;
    QHash<QChar, Glyph> m_glyphs;
};
