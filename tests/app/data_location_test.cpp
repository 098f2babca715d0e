// Where the solution log lives: the data folder by the XDG Base Directory
// rules, from the environment and the user's password-database entry.
#include "app/data_location.h"

#include <QDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;

struct Case {
    const char *name;
    QString xdgDataHome, home;
    QString expected;
    bool asksPasswordDatabase;
};

TEST(DataHome, FollowsTheBaseDirectoryRules)
{
    const QString fromPassword = u"/home/from-passwd"_s;
    const Case cases[] = {
        {"absolute XDG_DATA_HOME", u"/data/share/"_s, u"/home/u"_s, u"/data/share"_s, false},
        {"relative XDG_DATA_HOME is ignored", u"share"_s, u"/home/u"_s, u"/home/u/.local/share"_s, false},
        {"dot-relative XDG_DATA_HOME is ignored", u"./x"_s, u"/home/u"_s, u"/home/u/.local/share"_s, false},
        {"empty XDG_DATA_HOME", QString(), u"/home/u"_s, u"/home/u/.local/share"_s, false},
        {"HOME unset", QString(), QString(), u"/home/from-passwd/.local/share"_s, true},
        {"HOME unset, relative XDG_DATA_HOME", u"share"_s, QString(), u"/home/from-passwd/.local/share"_s,
         true},
        {"home at the root", QString(), u"/"_s, u"/.local/share"_s, false},
    };
    for (const Case &c : cases) {
        bool asked = false;
        const QString got = dataHome(c.xdgDataHome, c.home, [&] {
            asked = true;
            return fromPassword;
        });
        EXPECT_EQ(got.toStdString(), c.expected.toStdString()) << c.name;
        EXPECT_EQ(asked, c.asksPasswordDatabase) << c.name;
    }
    EXPECT_EQ(dataHome(QString(), QString(), [] { return QString(); }), QString()) << "no home at all";
}

// Restores an environment variable when it goes.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value)
        : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_set)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    bool m_set;
    QByteArray m_old;
};

// The program's own environment: with HOME unset and a relative
// XDG_DATA_HOME the log goes to the user's home from the password database,
// never to a folder relative to where the program was started or to the root.
TEST(SolutionLogPath, WithoutHomeUsesThePasswordDatabase)
{
    const passwd *entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const QString expected =
        QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir) + u"/.local/share"_s) + u"/zorkun/tempa.dat"_s;
    for (const char *home : {static_cast<const char *>(nullptr), ""}) {
        const ScopedVariable unsetHome("HOME", home);
        const ScopedVariable relativeData("XDG_DATA_HOME", "relative/share");
        EXPECT_EQ(solutionLogPath().toStdString(), expected.toStdString())
            << (home ? "HOME empty" : "HOME unset");
    }
    const ScopedVariable data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(solutionLogPath(), u"/srv/data/zorkun/tempa.dat"_s);
}

} // namespace
} // namespace zorkun
