#include "files/JpegEncoding.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared before it
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg's own error handler ends the process; this one returns to the
// encoder, which gives up on the picture.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr) { }

// What libjpeg fills in. Kept apart from the encoder's frame, which
// setjmp returns to, so no object there with a destructor is jumped over.
struct Encoding {
    jpeg_compress_struct info{};
    JumpingErrors errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    ~Encoding()
    {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

int DotsPerInch(int dotsPerMeter)
{
    const int dpi = static_cast<int>(dotsPerMeter * 0.0254 + 0.5);
    return dpi > 0 && dpi <= 65535 ? dpi : 0;
}

bool Encode(Encoding& e, const QImage& rgb, int quality)
{
    e.info.err = jpeg_std_error(&e.errors.manager);
    e.errors.manager.error_exit = JumpOut;
    e.errors.manager.output_message = Quiet;
    if (setjmp(e.errors.jump))
        return false;
    jpeg_create_compress(&e.info);
    jpeg_mem_dest(&e.info, &e.buffer, &e.size);
    e.info.image_width = static_cast<JDIMENSION>(rgb.width());
    e.info.image_height = static_cast<JDIMENSION>(rgb.height());
    e.info.input_components = 3;
    e.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, quality, TRUE);
    // Luminance and both colour components sampled 1x1: 4:4:4.
    for (int c = 0; c < e.info.num_components; ++c) {
        e.info.comp_info[c].h_samp_factor = 1;
        e.info.comp_info[c].v_samp_factor = 1;
    }
    const int dpiX = DotsPerInch(rgb.dotsPerMeterX());
    const int dpiY = DotsPerInch(rgb.dotsPerMeterY());
    if (dpiX > 0 && dpiY > 0) {
        e.info.density_unit = 1;
        e.info.X_density = static_cast<UINT16>(dpiX);
        e.info.Y_density = static_cast<UINT16>(dpiY);
    }
    jpeg_start_compress(&e.info, TRUE);
    while (e.info.next_scanline < e.info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(e.info.next_scanline)));
        jpeg_write_scanlines(&e.info, &row, 1);
    }
    jpeg_finish_compress(&e.info);
    return true;
}

} // namespace

std::optional<QByteArray> EncodeJpegFullChroma(const QImage& picture, int quality)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    Encoding e;
    if (!Encode(e, rgb, quality))
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(e.buffer), static_cast<qsizetype>(e.size));
}
