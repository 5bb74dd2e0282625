#include "settings/PrefsWindow.h"

#include "app/App.h"
#include "app/FileDialogs.h"
#include "app/RunWindow.h"
#include "display/UserMessages.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "controls/RadioTabStop.h"
#include "controls/STTextO.h"
#include "dialogs/BackdropCanvas.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "display/BundlePictures.h"
#include "display/DialogParent.h"
#include "display/SkyBackdrop.h"
#include "files/SkyPictureFile.h"
#include "geometry/RealToInt.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "settings/DialogControls.h"
#include "settings/PrefsDlg.h"
#include "update/UpdateTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QColor kSpacecraftBackground(0x00, 0x17, 0x5E);
// The title of the sky picture's open dialog, the same in every language.
const QString kSkyDialogTitle = QStringLiteral("Select a background fot the sky");

// start + (span - extent) / 2, as a real, to a whole pixel.
int Centred(int start, int span, int extent)
{
    return RealToInt32(start + (span - extent) / 2.0);
}

const QImage& SpacecraftPicture(int k)
{
    switch (k) {
    case 0:
        return OrbitalStation_256x256();
    case 1:
        return Cruiser_256x256();
    case 2:
        return Navette_Hor_256x256();
    default:
        return SpaceShipI_256x256();
    }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& design)
{
    auto* button = new QPushButton(caption, parent);
    PlaceControl(button, name, design);
    button->setAutoDefault(false);
    return button;
}

} // namespace

PrefsWindow::PrefsWindow(PrefsDlg& properties, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_props(properties)
{
    setObjectName(QStringLiteral("PrefsDlg"));
    setModal(true);
    setWindowTitle(QStringLiteral("Pr\u00e9f\u00e9rences"));
    setFixedSize(539, 618);

    m_spacecraftBox = new QGroupBox(QStringLiteral("Spacecraft"), this);
    PlaceControl(m_spacecraftBox, "GBSpaceCraft", QRect(40, 187, 256, 110));
    // The spacecraft and their buttons share the box, so the buttons are
    // one exclusive group; their design places are given in the window.
    const int craftLefts[4] = {53, 113, 170, 224};
    const int buttonLefts[4] = {67, 127, 184, 237};
    for (int k = 0; k < 4; ++k) {
        m_craft[k] = new BackdropCanvas(m_spacecraftBox);
        m_craft[k]->setObjectName(QStringLiteral("D%1").arg(k));
        m_craft[k]->resize(48, 48);
        MoveInWindow(m_craft[k], craftLefts[k], 216);
        connect(m_craft[k], &BackdropCanvas::MouseDown, this, [this, k] { D_MouseDown(k); });
    }
    for (int k = 0; k < 4; ++k) {
        // No caption: the picture above says which spacecraft it is.
        m_craftButton[k] = new QRadioButton(m_spacecraftBox);
        m_craftButton[k]->setObjectName(QStringLiteral("RB%1").arg(k));
        m_craftButton[k]->resize(20, 20);
        MoveInWindow(m_craftButton[k], buttonLefts[k], 268);
    }
    m_ok = MakeButton(this, "PBOk", QStringLiteral("Ok"), QRect(122, 578, 80, 20));
    SetTextSize(m_ok, 11);
    m_ok->setDefault(true);
    m_cancel = MakeButton(this, "PBCancel", QStringLiteral("Cancel"), QRect(337, 578, 80, 20));
    SetTextSize(m_cancel, 11);
    m_langage = new QComboBox(this);
    PlaceControl(m_langage, "PPLangage", QRect(148, 63, 80, 20));
    SetTextSize(m_langage, 11);
    m_langageLabel = MakeCentredLabel(this, "STLangage", QRect(127, 39, 133, 20), 11);
    m_langageLabel->setText(QStringLiteral("Choix du langage"));
    m_icon = new QLabel(this);
    PlaceControl(m_icon, "ImageWell1", QRect(276, 55, 128, 128));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap::fromImage(Icon128()));
    m_updAtStart = new QCheckBox(QStringLiteral("Sans_titre"), this);
    PlaceControl(m_updAtStart, "CBUpdAtStart", QRect(41, 14, 306, 20));
    m_preview = new BackdropCanvas(this);
    PlaceControl(m_preview, "CnvPrefs", QRect(40, 110, 102, 64));
    m_preview->setCursor(Qt::PointingHandCursor);
    m_loadPict = MakeButton(this, "PBLoadPict", QStringLiteral("..."), QRect(150, 131, 50, 20));
    TrajectoryStyleRefs styles;
    styles.Color = {&m_props.Color1, &m_props.Color2, &m_props.Color3};
    styles.PenSize = {&m_props.PenSize1, &m_props.PenSize2, &m_props.PenSize3};
    styles.PenVis = {&m_props.PenVis1, &m_props.PenVis2, &m_props.PenVis3};
    m_trajectories = new TrajectoryStyleGroup(this, styles, &InterfaceTexts::StrTrajVis);
    m_rotation2 = new CEditNum(this);
    PlaceControl(m_rotation2, "CEditNum2", QRect(337, 386, 80, 22));
    m_rotation3 = new CEditNum(this);
    PlaceControl(m_rotation3, "CEditNum3", QRect(337, 441, 80, 22));
    m_rotationCaption = new STTextO(this);
    PlaceControl(m_rotationCaption, "STTextO1", QRect(328, 123, 25, 250));
    m_delay = new CombiEditNumStd(this);
    PlaceControl(m_delay, "CombiEditNumStd1", QRect(217, 512, 100, 50));

    // Keyboard order as the window reads, group by group: updates,
    // language, sky, spacecraft (only the chosen button takes the Tab),
    // the trajectories, the rotations, the delay, then OK and Cancel.
    QWidget* order[] = {m_updAtStart,        m_langage,          m_loadPict,
                        m_craftButton[0],    m_craftButton[1],   m_craftButton[2],
                        m_craftButton[3],    m_trajectories->Box(0), m_trajectories->Box(1),
                        m_trajectories->Box(2), m_rotation2->EF(), m_rotation3->EF(),
                        m_delay->EditNumC()->EF(), m_ok,         m_cancel};
    for (std::size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    KeepTabOnChosen({m_craftButton[0], m_craftButton[1], m_craftButton[2], m_craftButton[3]});

    connect(m_ok, &QPushButton::clicked, this, &PrefsWindow::PBOk_Action);
    connect(m_cancel, &QPushButton::clicked, this, &PrefsWindow::PBCancel_Action);
    // activated: the user's choice only, never a row selected in code.
    connect(m_langage, &QComboBox::activated, this, &PrefsWindow::PPLangage_Change);
    connect(m_preview, &BackdropCanvas::MouseDown, this, &PrefsWindow::LoadBkPict);
    connect(m_loadPict, &QPushButton::clicked, this, &PrefsWindow::LoadBkPict);
    connect(&radud(), &RadudBasic::languageChanged, this, &PrefsWindow::SetLanguageTexts);

    SetLanguageTexts();
    Init();
}

QPoint PrefsWindow::WindowPos(const QWidget* control) const
{
    return control->mapTo(this, QPoint(0, 0));
}

void PrefsWindow::MoveInWindow(QWidget* control, int left, int top)
{
    const QWidget* parent = control->parentWidget();
    const QPoint origin = parent == this ? QPoint(0, 0) : WindowPos(parent);
    control->move(QPoint(left, top) - origin);
}

void PrefsWindow::SetLanguageTexts()
{
    const InterfaceTexts& texts = radud().texts();
    m_spacecraftBox->setTitle(texts.PrefsDlg_GBSpaceCraft);
    m_langageLabel->setText(texts.PrefsDlg_STLangage);
    m_rotationCaption->SetText(texts.StrNbrRotations, 90);
    m_delay->SetText(texts.StrDelay);
    m_ok->setText(texts.StrOk);
    m_cancel->setText(texts.StrCancel);
    m_updAtStart->setText(updateTexts().CBUpdAtStart);
    // An open window moves what the new texts push aside at once.
    if (isVisible())
        LayOut();
}

void PrefsWindow::SetPrefsLangage()
{
    // Rows and selection set in code must not count as the user's choice.
    const QSignalBlocker quiet(m_langage);
    m_langage->clear();
    m_langage->addItems(AutoLangModule::PrefsLangageRows(radud().texts()));
    m_langage->setCurrentIndex(AutoLangModule::instance().PrefsLangageRow(radud().Langage));
}

void PrefsWindow::ShowModal()
{
    Init();
    m_updAtStart->setChecked(m_props.CBUpdAtStart);
    const OpenOverDialogParent over(*this);
    exec();
}

void PrefsWindow::Init(bool reloadHeldChoices)
{
    const InterfaceTexts& texts = radud().texts();
    SetPrefsLangage();
    setWindowTitle(texts.PrefsDlgTitle);
    m_langageLabel->setText(texts.STLangageText);
    m_updAtStart->setVisible(true);
    m_rotationCaption->SetText(texts.StrNbrRotations, 90);
    m_delay->DispoLeg = 2;
    m_delay->DispoArrow = 1;
    m_delay->SetText(texts.StrDelay);
    LayOut();

    DrawSpacecraft();
    if (reloadHeldChoices && m_props.Spacecraft >= 0 && m_props.Spacecraft <= 3)
        m_craftButton[m_props.Spacecraft]->setChecked(true);
    ShowSkyPreview();
    m_trajectories->DrawBodyPictures();
    m_trajectories->LoadBoxes();
    // The limits come after the values, which clear them: a value from
    // outside the range is shown as it is.
    if (reloadHeldChoices) {
        m_rotation2->SetValue(m_props.RotationP2);
        m_rotation3->SetValue(m_props.RotationP3);
    }
    for (CEditNum* field : {m_rotation2, m_rotation3}) {
        field->SetMinValue(1.0);
        field->SetMaxValue(10.0);
    }
    m_trajectories->RedrawCAN();
    if (reloadHeldChoices)
        m_delay->SetValue(static_cast<int>(m_props.DelayToStart));
    m_delay->SetMinValue(0);
    m_delay->SetMaxValue(20);
    m_delay->SetStep(1);
    // Each showing starts at the top; a return from the colour picker or
    // the file dialog keeps the user's place.
    if (reloadHeldChoices)
        m_updAtStart->setFocus(Qt::OtherFocusReason);
}

void PrefsWindow::LayOut()
{
    const RadudBasic& radudBasic = radud();
    m_langage->resize(120, radudBasic.ProgBarHeight);
    m_updAtStart->move(m_updAtStart->x(), 14);
    for (QPushButton* button : {m_ok, m_cancel, m_loadPict})
        button->resize(button->width(), radudBasic.PBHeight);

    // Sky row, then the spacecraft box below it.
    m_preview->move(20, m_preview->y());
    m_loadPict->move(m_preview->x() + m_preview->width() + 5,
                     Centred(m_preview->y(), m_preview->height(), m_loadPict->height()));
    m_spacecraftBox->move(20, m_preview->y() + m_preview->height() + 5);
    const QPoint box = WindowPos(m_spacecraftBox);
    int craftLeft = box.x() + 10;
    for (BackdropCanvas* craft : m_craft) {
        MoveInWindow(craft, craftLeft, box.y() + 30);
        craftLeft += craft->width() + 10;
    }
    m_spacecraftBox->resize(10 + 4 * (m_craft[0]->width() + 10), m_spacecraftBox->height());
    for (int k = 0; k < 4; ++k) {
        const QPoint craft = WindowPos(m_craft[k]);
        MoveInWindow(m_craftButton[k], Centred(craft.x(), m_craft[k]->width(), m_craftButton[k]->width()),
                     craft.y() + m_craft[k]->height() + 5);
    }

    // The trajectory rows, with the rotation fields of bodies 2 and 3 right
    // of their visibility boxes under a turned caption.
    m_trajectories->PlaceRows(20, box.y() + m_spacecraftBox->height() + 5);
    m_rotation2->Resize(3, 50);
    m_rotation3->Resize(3, 50);
    const QCheckBox* box2 = m_trajectories->Box(1);
    const QCheckBox* box3 = m_trajectories->Box(2);
    m_rotation2->move(box2->x() + box2->width() + 5, box2->y());
    m_rotation3->move(box3->x() + box3->width() + 5, box3->y());
    m_rotationCaption->move(Centred(m_rotation2->x(), m_rotation2->width(), m_rotationCaption->width()),
                            m_rotation2->y() - 5 - m_rotationCaption->height());

    // The window's width follows from the rows, never from a text; what is
    // centred or pushed to the right edge uses that final width.
    m_delay->Resize(3, 30);
    const int width = m_rotation2->x() + m_rotation2->width() + 20;
    m_delay->move(Centred(0, width, m_delay->width()), box3->y() + box3->height() + 20);
    m_ok->move(20, m_delay->y() + m_delay->height() + 10);
    m_cancel->move(width - m_cancel->width() - 20, m_ok->y());
    setFixedSize(width, m_ok->y() + m_ok->height() + 20);
    m_icon->move(width - m_icon->width() - 20, m_icon->y());
    m_updAtStart->move(20, m_updAtStart->y());
    m_langageLabel->move(Centred(0, m_icon->x(), m_langageLabel->width()), m_langageLabel->y());
    m_langage->move(Centred(0, m_icon->x(), m_langage->width()), m_langage->y());
}

void PrefsWindow::DrawSpacecraft()
{
    for (int k = 0; k < 4; ++k) {
        BackdropCanvas* canvas = m_craft[k];
        QImage& backdrop = canvas->Backdrop();
        QPainter painter(&backdrop);
        painter.fillRect(backdrop.rect(), kSpacecraftBackground);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(backdrop.rect(), SpacecraftPicture(k));
        canvas->update();
    }
}

void PrefsWindow::ShowSkyPreview()
{
    const RunWindow* window = App::instance().runWindow();
    if (m_props.SkyBackgroundIsStandard)
        ShowSkyPreview(ExplodingSuperNovaFitted(m_preview->size()));
    else if (window)
        ShowSkyPreview(window->SkyPict());
}

void PrefsWindow::ShowSkyPreview(const QImage& picture)
{
    // No picture: the preview keeps what it shows.
    if (picture.isNull())
        return;
    m_preview->Backdrop() = FitPictureToSize(picture, m_preview->size());
    m_preview->update();
}

void PrefsWindow::D_MouseDown(int k)
{
    m_craftButton[k]->setChecked(true);
}

void PrefsWindow::PPLangage_Change(int row)
{
    AutoLangModule& autoLang = AutoLangModule::instance();
    if (row == 0) {
        autoLang.Automatic = true;
        radud().Langage = AutoLangModule::AutomaticValue();
    } else if (row >= 1 && row <= 3) {
        autoLang.Automatic = false;
        radud().Langage = row - 1;
    } else {
        return;
    }
    FixeLangage();
}

void PrefsWindow::FixeLangage()
{
    radud().SetLangage();
    setWindowTitle(radud().texts().PrefsDlgTitle);
    SetPrefsLangage();
}

void PrefsWindow::LoadBkPict()
{
    const QString chosen = fileDialogs().openFile(App::instance().AppFolderPictures, kSkyDialogTitle);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    const InterfaceTexts& texts = radud().texts();
    if (!file.exists()) {
        userMessages().message(texts.StrFileDontExist);
        return;
    }
    // Only a file that decodes as a picture is taken, and then the main
    // window's sky, the preview, the path and the sky choice change together.
    const QImage picture = ReadSkyPictureFile(file.absoluteFilePath());
    if (picture.isNull()) {
        userMessages().warning(texts.Warning + QStringLiteral(" !"), texts.ReadErrorInFile + file.fileName());
        return;
    }
    if (RunWindow* window = App::instance().runWindow())
        window->SetSkyPict(picture);
    ShowSkyPreview(picture);
    m_props.SkyPictAbsolutePath = file.absoluteFilePath();
    m_props.SkyBackgroundIsStandard = false;
}

void PrefsWindow::PBOk_Action()
{
    // A value the user changed to one its field calls out of range is
    // refused as the field told it, and nothing is taken; one the
    // preferences file brought passes as it stands.
    for (CEditNum* field : {m_rotation2, m_rotation3, m_delay->EditNumC()}) {
        if (field->RefuseOutsideLimits())
            return;
    }
    m_props.Ok = true;
    for (int k = 0; k < 4; ++k) {
        if (m_craftButton[k]->isChecked())
            m_props.Spacecraft = k;
    }
    m_props.PenVis1 = m_trajectories->Box(0)->isChecked();
    m_props.PenVis2 = m_trajectories->Box(1)->isChecked();
    m_props.PenVis3 = m_trajectories->Box(2)->isChecked();
    m_props.RotationP2 = m_rotation2->GetValue();
    m_props.RotationP3 = m_rotation3->GetValue();
    // The preferences file keeps no negative delay: none is handed on.
    m_props.DelayToStart = std::max(0, RealToInt32(m_delay->GetValue()));
    m_props.CBUpdAtStart = m_updAtStart->isChecked();
    QDialog::accept();
}

void PrefsWindow::PBCancel_Action()
{
    reject();
}

void PrefsWindow::reject()
{
    // Cancel, Escape and a close by the window manager all end up here.
    m_props.Ok = false;
    QDialog::reject();
}

bool PrefsWindow::event(QEvent* event)
{
    // Back in front (after the colour picker, the file dialog or another
    // program): laid out and reloaded, keeping the user's pending choices.
    if (event->type() == QEvent::WindowActivate && isVisible())
        Init(false);
    return QDialog::event(event);
}
