// A log's folder of its own for each test: the folder made for the user
// alone, the log and its generation file in it, and the two worked records
// as the log holds them.
#pragma once

#include "support/files.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zorkun::test {

class LogFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkdir(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString folder() const { return m_dir.filePath(QStringLiteral("zorkun")); }
    QString logPath() const { return folder() + QStringLiteral("/tempa.dat"); }
    QString generationPath() const { return logPath() + QStringLiteral(".generation"); }
    // A path beside the log's folder, not in it.
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray contents(const QString &path) { return bytesOf(path).value_or("(none)"); }
    static void write(const QString &path, const QByteArray &bytes) { ASSERT_TRUE(writeFile(path, bytes)); }

    const QByteArray m_real = recordInLog(kRealRoots);
    const QByteArray m_complex = recordInLog(kComplexRoots);

private:
    QTemporaryDir m_dir;
};

} // namespace zorkun::test
