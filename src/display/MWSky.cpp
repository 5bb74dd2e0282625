#include "display/MW.h"

#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"

#include <QPainter>

#include <cstring>

namespace {

// Copies source's pixels into target, reusing target's memory when it has
// the same size and format.
void CopyPixelsInto(const QImage& source, QImage& target)
{
    if (target.size() != source.size() || target.format() != source.format()
        || target.bytesPerLine() != source.bytesPerLine()) {
        target = QImage();
        target = source.copy();
        return;
    }
    std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
}

} // namespace

// A full-screen sky is several megabytes. A sky of the same size is fitted
// into the images already there; otherwise the old one goes before the new
// one is made. Two never live side by side, and the memory freed is not left
// in pieces too small for the next sky.
void MW::SetBgkPicture(const QImage& picture, SkySurface& canvas)
{
    if (picture.isNull())
        return;
    if (canvas.HasBackdrop() && canvas.Backdrop().size() == canvas.size()
        && canvas.Backdrop().format() == QImage::Format_RGB32) {
        FitPictureInto(picture, canvas.Backdrop());
        canvas.RepaintRect(canvas.rect());
        return;
    }
    canvas.SetBackdrop(QImage());
    canvas.SetBackdrop(FitPictureToSize(picture, canvas.size()));
}

qint64 MW::WantedSkyKey() const
{
    // A picture's key changes with its pixels; a null picture's is 0.
    return Settings().SkyBackgroundIsStandard ? -1 : SkyPict.cacheKey();
}

void MW::SetSkyPicture()
{
    // Remade below from whatever backdrop the surface ends up with.
    if (SavedBackdrop.size() != m_win->size())
        SavedBackdrop = QImage();
    // The same sky at the same size (a preset set up, a dialog closed): the
    // clean copy is that sky, fitted.
    const qint64 wanted = WantedSkyKey();
    if (m_skyShownKey == wanted && m_skyShownSize == m_win->size() && !SavedBackdrop.isNull()
        && m_win->HasBackdrop()) {
        CopyPixelsInto(SavedBackdrop, m_win->Backdrop());
        m_win->RepaintRect(m_win->rect());
        return;
    }
    m_skyShownKey.reset();
    // The standard sky is read at full size for this fit alone: it is gone
    // before the clean copy below is made.
    SetBgkPicture(Settings().SkyBackgroundIsStandard ? ExplodingSuperNova() : SkyPict, *m_win);
    // The clean copy always has the surface's size: when the sky could not
    // be fitted anew (a missing user sky after a resize) the old backdrop is
    // copied one to one into it, so erasing never stretches the sky.
    const QSize size = m_win->size();
    if (size.isEmpty()) {
        SavedBackdrop = QImage();
        return;
    }
    if (m_win->HasBackdrop() && m_win->Backdrop().size() == size) {
        CopyPixelsInto(m_win->Backdrop(), SavedBackdrop);
        m_skyShownKey = wanted;
        m_skyShownSize = size;
        return;
    }
    SavedBackdrop = QImage(size, QImage::Format_RGB32);
    SavedBackdrop.fill(Qt::black);
    if (m_win->HasBackdrop()) {
        QPainter painter(&SavedBackdrop);
        painter.drawImage(QPoint(0, 0), m_win->Backdrop());
    }
}
