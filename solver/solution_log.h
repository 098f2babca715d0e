// The solution log: a Windows-1251 text file, one record appended per shown
// solution, CR LF after every line. The log takes its path, so the program
// decides where it lives and tests point it elsewhere.
#pragma once

#include "solver/log_items.h"

#include <QString>
#include <cstdint>

namespace zorkun {

enum class RecordKind { Complex, Real };

struct RecordFields {
    QString a, b, c; // coefficient texts as the boxes hold them
    std::int32_t discriminant = 0;
    QString x1, x2; // root texts as the boxes hold them
};

// The record's lines, each ended by CR LF, exactly as written to the file.
[[nodiscard]] QString formatRecord(RecordKind kind, const RecordFields &fields);

class SolutionLog {
public:
    explicit SolutionLog(QString path);

    [[nodiscard]] const QString &path() const { return m_path; }

    // Appends one whole record with a single write. Creates the file, and its
    // folder with owner-only access, when missing. On a failed write the file
    // is cut back to its old length, so it never ends with a partial record.
    bool append(RecordKind kind, const RecordFields &fields);

    // The whole file as items; ok is false when it cannot be opened or read.
    [[nodiscard]] LogItems readAll() const;

    // Deletes the file; false when it is missing or cannot be deleted.
    bool remove();

private:
    QString m_path;
};

} // namespace zorkun
