// Build tool: writes the window sizes of the program icon as C++ arrays of
// their decoded pixels, so that the program hands them to a window without
// decoding a PNG at start (ui/window_icon_pixels.h).
//
//   zorkun_icon_pixels_writer OUTPUT.cpp PNG...
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    // Exit code 2 means wrong usage; 1 means a bad PNG or an output that can't be written.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp PNG...\n", argv[0]);
        return 2;
    }
    // The code is gathered in memory first, so a bad PNG ends the run before an earlier output
    // file is truncated.
    QString code;
    QTextStream out(&code);
    out << "// Written by zorkun_icon_pixels_writer from the icon's PNGs.\n"
           "#include \"ui/window_icon_pixels.h\"\n\n"
           "namespace zorkun::ui {\n\nnamespace {\n\n";
    QStringList entries;
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
        // A failed read gives a null image, which stays null through the conversion and is caught
        // below. The format gives one 32-bit premultiplied ARGB value a pixel, as the QRgb cast
        // needs.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "%s: not a square PNG\n", argv[i]);
            return 1;
        }
        // The width names the array, 16 giving kPixels16, so each width may be passed just once.
        const QString name = QStringLiteral("kPixels%1").arg(image.width());
        out << "const std::uint32_t " << name << "[] = {";
        // Rows go out top to bottom without padding: pixel (x, y) is element y * width + x.
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out << ((x % 8) == 0 ? "\n    " : " ") << "0x" << QString::number(row[x], 16) << "u,";
        }
        out << "\n};\n\n";
        // Entries keep the order of the command line.
        entries << QStringLiteral("{%1, %2}").arg(image.width()).arg(name);
    }
    out << "const IconPixels kAll[] = {" << entries.join(QStringLiteral(", ")) << "};\n\n"
        << "} // namespace\n\n"
           "std::span<const IconPixels> windowIconPixels()\n{\n    return kAll;\n}\n\n"
           "} // namespace zorkun::ui\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(code.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    return 0;
}
