/*
 * A caption painted turned by an angle. The shorter SetText overloads fill in black and the System
 * font. The full overload stores the text, font and colour together with the measured ascent and
 * line height, then sizes the widget to the turned text. paintEvent turns the painter about an
 * anchor and draws the text centred on it. Nothing is painted until a SetText call.
 */
#include "controls/STTextO.h"

#include "controls/TextMeasure.h"
#include "geometry/RealToInt.h"

#include <QFontMetricsF>
#include <QPainter>

void TFont::Init()
{
    Name = QStringLiteral("System");
    Size = 0;
    Bold = false;
    Italic = false;
    UnderLine = false;
}

QFont TFont::toQFont() const
{
    QFont font = TextMeasure::SystemFont();
    // The name "System" and an empty name both keep the application font's family.
    if (Name != QLatin1String("System") && !Name.isEmpty())
        font.setFamily(Name);
    // A size of zero or less keeps the font's default size.
    if (Size > 0)
        font.setPointSize(Size);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(UnderLine);
    return font;
}

STTextO::STTextO(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(25, 250);
}

void STTextO::SetText(const QString& text, int angle)
{
    SetText(text, angle, QColor(0, 0, 0));
}

void STTextO::SetText(const QString& text, int angle, const QColor& colour)
{
    TFont system;
    system.Init();
    SetText(text, angle, colour, system);
}

void STTextO::SetText(const QString& text, int angle, const QColor& colour, const TFont& font)
{
    m_hasShape = true;
    m_text = text;
    m_font = font.toQFont();
    m_colour = colour;
    m_textAscent = TextMeasure::Ascent(m_font);
    m_textHeight = TextMeasure::LineHeight(m_font);
    SetGeometry(text, angle);
}

void STTextO::SetGeometry(const QString& text, int angle)
{
    // Example: a line height of 15 gives a margin of 5; a text advance of 60 then gives a length
    // of 65. At 0 degrees the widget is 65 x 15, at 90 it is 15 x 65.
    m_margin = RealToInt32(m_textHeight / 3.0);
    const int length =
        RealToInt32(QFontMetricsF(m_font).horizontalAdvance(text) + m_margin);
    const int across = m_textHeight;
    // Any other angle is treated as 0, both for the size here and for the painting.
    m_rot = (angle == 90 || angle == -90 || angle == 180) ? angle : 0;
    if (m_rot == 90 || m_rot == -90)
        resize(across, length);
    else
        resize(length, across);
}

void STTextO::paintEvent(QPaintEvent*)
{
    if (!m_hasShape)
        return;
    const int halfWidth = RealToInt32(width() / 2.0);
    const int halfHeight = RealToInt32(height() / 2.0);
    QPointF anchor;
    // The anchor is the baseline point at the text's middle. Across the text it lies at the ascent
    // from the side the glyph tops face. At -90 and 180 the tops face the far side, hence the line
    // height minus the ascent.
    switch (m_rot) {
    case 90: anchor = QPointF(m_textAscent, halfHeight); break;
    case -90: anchor = QPointF(m_textHeight - m_textAscent, halfHeight); break;
    case 180: anchor = QPointF(halfWidth, m_textHeight - m_textAscent); break;
    default: anchor = QPointF(halfWidth, m_textAscent); break;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(m_colour);
    painter.translate(anchor);
    // Qt turns clockwise for a positive angle; the caption turns the other
    // way, so 90 reads from bottom to top.
    painter.rotate(-m_rot);
    const double advance = QFontMetricsF(m_font).horizontalAdvance(m_text);
    // Starting half the advance before the anchor centres the text along its baseline, so the
    // margin splits into equal ends.
    painter.drawText(QPointF(-advance / 2.0, 0.0), m_text);
}
