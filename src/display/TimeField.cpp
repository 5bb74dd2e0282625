/*
 * Draws a centred one-line text on the base colour, shaping each character only once. setText
 * repaints only when the text changes, and paintEvent fills the rectangle and asks DrawGlyphs to
 * place glyphs taken from the per-character cache that GlyphFor fills. If any character cannot be
 * drawn that way, it falls back to drawText, and a font change empties both the raw font and the
 * cache.
 */
#include "display/TimeField.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>

TimeField::TimeField(QWidget* parent)
    : QWidget(parent)
{
    // It covers its rectangle: nothing behind it is painted when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Never typed into: as the focus it would call up on-screen keyboards
    // and feed the input method at every new text.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TimeField::setText(const QString& text)
{
    // Equal texts return here, so a step that leaves the time unchanged costs no repaint.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TimeField::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Cached indexes and advances belong to the old font; the empty raw font makes DrawGlyphs
        // build one from the new font at the next paint.
        m_rawFont = QRawFont();
        m_glyphs.clear();
        update();
    }
}

void TimeField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With WA_OpaquePaintEvent nothing is cleared beforehand, so the whole rectangle is filled
    // here.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    if (!DrawGlyphs(painter)) {
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
    }
}

bool TimeField::GlyphFor(QChar character, Glyph& glyph)
{
    const auto kept = m_glyphs.constFind(character);
    if (kept != m_glyphs.constEnd()) {
        glyph = *kept;
        return true;
    }
    // Half of a surrogate pair cannot be shaped alone; false sends the whole text to drawText.
    if (character.isSurrogate())
        return false;
    const QList<quint32> indexes = m_rawFont.glyphIndexesForString(QString(character));
    // Glyph index 0 is the font's missing glyph. Failures are not cached, so such a character is
    // looked up again at each paint.
    if (indexes.size() != 1 || indexes[0] == 0)
        return false;
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(indexes);
    glyph = Glyph{indexes[0], advances.isEmpty() ? 0.0 : advances[0].x()};
    m_glyphs.insert(character, glyph);
    return true;
}

bool TimeField::DrawGlyphs(QPainter& painter)
{
    // The background is already filled, and true keeps drawText from running.
    if (m_text.isEmpty())
        return true;
    if (!m_rawFont.isValid())
        m_rawFont = QRawFont::fromFont(font());
    if (!m_rawFont.isValid())
        return false;
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(m_text.size());
    positions.reserve(m_text.size());
    qreal x = 0.0;
    for (QChar character : m_text) {
        Glyph glyph;
        // One unusable character drops the run built so far, but glyphs already cached stay for
        // later texts.
        if (!GlyphFor(character, glyph))
            return false;
        indexes.push_back(glyph.index);
        positions.push_back(QPointF(x, 0.0));
        x += glyph.advance;
    }
    const qreal left = (width() - x) / 2.0;
    // Centres the ascent-plus-descent box: height 20, ascent 12 and descent 4 give a baseline at
    // (20 - 16) / 2 + 12 = 14.
    const qreal baseline = (height() - m_rawFont.ascent() - m_rawFont.descent()) / 2.0 + m_rawFont.ascent();
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(left, baseline), run);
    return true;
}
