#include "display/MW.h"

#include "app/App.h"
#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"

void MW::SetBgkPicture(const QImage& picture, SkySurface& canvas)
{
    if (picture.isNull())
        return;
    canvas.SetBackdrop(FitPictureToSize(picture, canvas.size()));
}

void MW::SetSkyPicture()
{
    const QImage& sky = App::instance().SkyBackgroundIsStandard ? ExplodingSuperNova() : SkyPict;
    SetBgkPicture(sky, *m_win);
    if (m_win->HasBackdrop()) {
        SavedBackdrop = m_win->Backdrop().copy();
    } else if (m_win->width() > 0 && m_win->height() > 0) {
        SavedBackdrop = QImage(m_win->size(), QImage::Format_RGB32);
        SavedBackdrop.fill(Qt::black);
    } else {
        SavedBackdrop = QImage();
    }
}
