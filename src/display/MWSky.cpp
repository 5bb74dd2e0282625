#include "display/MW.h"

#include "app/App.h"
#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"

#include <QPainter>

// A full-screen sky is several megabytes: the old one goes before the new
// one is made, so that two never live side by side.
void MW::SetBgkPicture(const QImage& picture, SkySurface& canvas)
{
    if (picture.isNull())
        return;
    canvas.SetBackdrop(QImage());
    canvas.SetBackdrop(FitPictureToSize(picture, canvas.size()));
}

void MW::SetSkyPicture()
{
    // Made anew below from whatever backdrop the surface ends up with.
    SavedBackdrop = QImage();
    const QImage& sky = App::instance().SkyBackgroundIsStandard ? ExplodingSuperNova() : SkyPict;
    SetBgkPicture(sky, *m_win);
    // The clean copy always has the surface's size: when the sky could not
    // be fitted anew (a missing user sky after a resize) the old backdrop is
    // copied one to one into it, so erasing never stretches the sky.
    const QSize size = m_win->size();
    if (size.isEmpty()) {
        SavedBackdrop = QImage();
        return;
    }
    if (m_win->HasBackdrop() && m_win->Backdrop().size() == size) {
        SavedBackdrop = m_win->Backdrop().copy();
        return;
    }
    SavedBackdrop = QImage(size, QImage::Format_RGB32);
    SavedBackdrop.fill(Qt::black);
    if (m_win->HasBackdrop()) {
        QPainter painter(&SavedBackdrop);
        painter.drawImage(QPoint(0, 0), m_win->Backdrop());
    }
}
