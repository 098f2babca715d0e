#include "store/private/whole_file.h"

namespace zorkun {

bool commitWhole(QSaveFile &file, QByteArrayView bytes)
{
    // Bytes that fit Qt's write buffer reach the disk only when flushed, and
    // commit() does not check the flush it makes (Qt 6.4): a short write
    // there would replace the old file with a cut-off one. So flush here.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace zorkun
