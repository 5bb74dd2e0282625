#pragma once

#include <QMessageBox>
#include <QString>

class QFont;

// A message box wraps its text at blanks only, so a word wider than the box
// (an address, a server's message without blanks) would be cut off at its
// edge. Such a word is broken into lines of at most maxWidth pixels,
// between two characters; nothing is dropped and the rest is left as it is.
QString WithLongWordsBroken(const QString& text, const QFont& font, int maxWidth);

// A message box whose text never runs past its edge: once the box has taken
// its width on showing (QMessageBox keeps it to half the screen, 500 pixels
// at most, whenever the text is longer), a word wider than the room left for
// the text is broken to fit, and the box keeps that width.
class FittingMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};
