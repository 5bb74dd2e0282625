#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A small font description for the rotatable label.
class TFont {
public:
    QString Name;
    int Size = 0;        // 0: the font's default size
    bool Bold = false;
    bool Italic = false;
    bool UnderLine = false;

    void Init();         // "System", default size, no style
    QFont toQFont() const;
};

// A one-line caption painted turned by 0, 90, -90 or 180 degrees, sized to
// the turned text. Any other angle gives the unturned caption.
class STTextO : public QWidget {
    Q_OBJECT
public:
    explicit STTextO(QWidget* parent = nullptr);

    void SetText(const QString& text, int angle);
    void SetText(const QString& text, int angle, const QColor& colour);
    void SetText(const QString& text, int angle, const QColor& colour, const TFont& font);

    int Rot() const { return m_rot; }
    int Margin() const { return m_margin; }
    bool HasText() const { return m_hasShape; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetGeometry(const QString& text, int angle);

    bool m_hasShape = false;
    QString m_text;
    QFont m_font;
    QColor m_colour;
    int m_rot = 0;
    int m_margin = 0;
    int m_textAscent = 0;
    int m_textHeight = 0;
};
