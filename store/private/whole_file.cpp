#include "store/private/whole_file.h"

namespace zorkun {

bool commitWhole(QSaveFile &file, std::initializer_list<QByteArrayView> parts)
{
    // Bytes that fit Qt's write buffer reach the disk only when flushed, and
    // commit() does not check the flush it makes (Qt 6.4): a short write
    // there would replace the old file with a cut-off one. So flush here.
    for (const QByteArrayView bytes : parts) {
        if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
            file.cancelWriting();
            return false;
        }
    }
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace zorkun
