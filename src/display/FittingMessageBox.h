#pragma once

#include <QMessageBox>
#include <QString>

class QFont;

// A message box wraps its text at blanks only, so a word wider than the box
// (an address, a server's message without blanks) would be cut off at its
// edge. A text with such a word is laid out in lines of at most maxWidth
// pixels: breaks added after blanks, and inside a word too wide between two
// characters, so it reads whole whether or not the label wraps it again.
// Nothing is dropped or replaced; a text without such a word is left as it
// is.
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
