/*
 * Lays out the body editor for each showing and loads its composite fields. DoResize draws the
 * body picture and sets each field's caption, format, width, value, limits and step. It then
 * places the position and velocity boxes either side of the separator, centres the top row and the
 * check box, and stacks the momentum label and buttons below. Last, it fixes the window size.
 * Positions and velocities are limited to ±half the sky width from dataPlanets, and the mass to
 * 0.1 to 10 times the body's own. m_halfSky and m_massMin are kept for the OK checks.
 */
#include "dialogs/CIWinDlgWindow.h"

#include "controls/CEditNum.h"
#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "dialogs/CIWinDlg.h"
#include "display/BundlePictures.h"
#include "engine/DataPlanets.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

// Everything SetUp applies to one field; an empty value leaves the field's current text alone.
struct FieldSetUp {
    int dispoArrow = 0;
    QString caption;
    QString format;
    int width = 0;
    std::optional<double> value;
    double min = 0.0;
    double max = 0.0;
    double step = 0.0;
    bool wholeMax = false; // the maximum is given as a whole number
};

// A composite is set up in this order: the value before its limits, since
// setting a value drops them.
void SetUp(CombiEditNum* field, const FieldSetUp& s)
{
    field->DispoLeg = 0;
    field->DispoArrow = s.dispoArrow;
    field->SetText(s.caption);
    field->EditNumC()->AFormat = s.format;
    // Same margin of 3 as the other numeric fields.
    field->Resize(3, s.width);
    if (s.value)
        field->SetValue(*s.value);
    field->SetMinValue(s.min);
    // The maximum is truncated to an int first: 5 stays 5, 5.7 would become 5.
    if (s.wholeMax)
        field->SetMaxValue(static_cast<int>(s.max));
    else
        field->SetMaxValue(s.max);
    field->Setlangage();
    // The arrow step goes last, after the limits it moves between.
    field->SetStep(s.step);
}

// Shared by positions and velocities, both built through the position helper.
const QString kPositionFormat = QStringLiteral("+##.00000");

} // namespace

// Fills a black image the size of C0 and, for body index 0, 1 or 2, draws that body's picture
// scaled over it; with no bound dialog or any other index it stays black.
void CIWinDlgWindow::DrawBodyPicture()
{
    const QSize side = m_c0->size();
    QImage picture(side, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const int index = m_dlg ? m_dlg->Index : -1;
    const QImage* body = index == 0 ? &Jupiter_256x256()
                       : index == 1 ? &Earth_256x256()
                       : index == 2 ? &Moon_256x256()
                                    : nullptr;
    if (body) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The 256×256 source is scaled to the label's size, e.g. 48×48, with smoothing.
        painter.drawImage(QRect(QPoint(0, 0), side), *body, body->rect());
    }
    m_c0->setPixmap(QPixmap::fromImage(picture));
}

void CIWinDlgWindow::DoResize()
{
    // Unbound, the mass is taken as 0, which makes every mass limit and step 0.
    const CIWinDlg* d = m_dlg;
    const double xMass = d ? d->XMass : 0.0;
    // A sky width of 20 gives positions and velocities the range −10 to +10.
    m_halfSky = dataPlanets().SkyWidth / 2.0;
    // A mass of 2 gives the range 0.2 to 20 in steps of 0.02.
    m_massMin = 0.1 * xMass;
    const InterfaceTexts& texts = radud().texts();

    DrawBodyPicture();

    // The range ±m_halfSky and arrow step 0.01 go to velocities as well as positions.
    const auto position = [&](int arrow, const char* caption, std::optional<double> value) {
        return FieldSetUp{arrow, QString::fromLatin1(caption), kPositionFormat, 75, value,
                          -m_halfSky, m_halfSky, 0.01};
    };
    // Before a caller has filled the properties the fields keep their text.
    const auto shown = [d](double value) { return d ? std::optional<double>(value) : std::nullopt; };
    const TPtDbl pos = d ? d->XPPos : TPtDbl();
    const TPtDbl vit = d ? d->XVVit : TPtDbl();

    SetUp(m_x, position(1, "X", shown(pos.xx)));
    m_x->move(m_gbPosition->x() + 10, m_gbPosition->y() + 20);
    SetUp(m_y, position(0, "Y", shown(pos.yy)));
    m_y->move(m_x->x() + m_x->width() + 10, m_x->y());
    // The box takes two fields plus 20 px, the Y field's width used for both.
    m_gbPosition->resize(2 * m_y->width() + 20, m_gbPosition->height());
    // Centres the separator 10 px right of the box: box at 22, 200 wide, separator 20 wide gives
    // 22 + 200 + 10 − 10 = 222.
    m_separator->move(RealToInt32(m_gbPosition->x() + m_gbPosition->width() + 10
                                  - m_separator->width() / 2.0),
                      m_separator->y());

    SetUp(m_mass, {0, texts.StrMasse, QStringLiteral("+##.00000000"), 100, xMass, m_massMin,
                   10.0 * xMass, 0.01 * xMass});
    // Radius limits: 0.1 to 5, step 0.01, the maximum passed as a whole number.
    SetUp(m_radius, {0, texts.StrPlanetRadius, QStringLiteral("+##.000"), 70,
                     d ? d->XRadius : 0.0, 0.1, 5, 0.01, true});
    // Mass and radius start the top row at y 0.
    m_mass->move(m_mass->x(), 0);
    m_radius->move(m_radius->x(), 0);
    m_c0->move(m_separator->x() - m_c0->width(), m_c0->y());

    // The velocity box begins at the separator's right edge.
    const int speedLeft = m_separator->x() + m_separator->width();
    m_gbSpeed->move(speedLeft, m_gbSpeed->y());
    SetUp(m_vx, position(1, "Vx", shown(vit.xx)));
    m_vx->move(speedLeft, m_gbSpeed->y() + 20);
    SetUp(m_vy, position(0, "Vy", shown(vit.yy)));
    m_vy->move(m_vx->x() + m_vx->width() + 10, m_vx->y());
    m_gbSpeed->resize(m_vx->width() + m_vy->width() + 20, m_gbSpeed->height());
    // The window width: the velocity box's right edge plus a 20 px margin.
    const int w = m_gbSpeed->x() + m_gbSpeed->width() + 20;

    // The top row, centred as a whole: radius, picture, mass.
    const int row = m_radius->width() + 20 + m_c0->width() + 20 + m_mass->width();
    // With radius 100, picture 48 and mass 140 wide, the row is 328; in a 600-wide window it
    // starts at 136.
    m_radius->move(RealToInt32((w - row) / 2.0), m_radius->y());
    m_c0->move(m_radius->x() + m_radius->width() + 20, m_c0->y());
    m_mass->move(m_c0->x() + m_c0->width() + 20, m_mass->y());

    // As wide as the velocity box, and never narrower than its caption.
    m_keep->resize(std::max(m_gbSpeed->width(), m_keep->sizeHint().width()), m_keep->height());
    m_keep->move(RealToInt32((w - m_keep->width()) / 2.0), m_keep->y());
    m_cancel->move(w - 20 - m_cancel->width(), m_cancel->y());
    m_ok->move(20, m_ok->y());
    // The momentum label spans the width less 20 px each side, 10 px under the box.
    m_qmv->setGeometry(20, m_keep->y() + m_keep->height() + 10, w - 40, m_qmv->height());
    m_ok->move(m_ok->x(), m_qmv->y() + m_qmv->height() + 10);
    m_cancel->move(m_cancel->x(), m_ok->y());

    // The layout decides the size; the user cannot drag it to another one.
    setFixedSize(w, m_ok->y() + m_ok->height() + 20);
}
