#include "start/command_line.h"

#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <utility>

namespace zorkun {

namespace {

// The options that QGuiApplication, QApplication and the X11 platform take
// out of argv themselves: these with a value after them,
const char qtOptionsWithValue[] = "platform platformpluginpath platformtheme plugin "
                                  "qwindowgeometry geometry qwindowtitle title qwindowicon icon "
                                  "session style stylesheet display name visual qmljsdebugger";
// these of them also with the value joined by '=' (-style=fusion),
const char qtOptionsWithJoinedValue[] = "style stylesheet qmljsdebugger";
// and these alone.
const char qtFlags[] = "reverse widgetcount testability nograb dograb";

QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(u' ');
}

const QString helpHint = QStringLiteral("; справка: zorkun --help\n");

QString usage()
{
    return QStringLiteral("Использование: zorkun [параметры Qt]\n"
                          "Зоркун решает квадратные уравнения a·x² + b·x + c = 0 в своём окне.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help   показать эту справку и выйти\n"
                          "  --version    показать версию программы и выйти\n"
                          "\n"
                          "Принимаются и параметры Qt, например -platform, -style, -display.\n");
}

// The argument that named the option `name`, as the user wrote it (dashes
// kept, a "=value" left off).
QString writtenAs(const QStringList &arguments, const QString &name)
{
    // mid(1) skips the program's path. Cutting at the first '=' lets --foo=1 match the name foo
    // and come back as --foo.
    for (const QString &argument : arguments.mid(1)) {
        QString option = argument.section(u'=', 0, 0);
        if (option == QLatin1Char('-') + name || option == QLatin1StringView("--") + name)
            return option;
    }
    return name;
}

// The exit code is set here on every path, so an answer built this way ends the program, with
// platform and display left empty.
CommandLine ending(int exitCode, const QString &standardOutput, const QString &standardError = {})
{
    CommandLine answer;
    answer.exitCode = exitCode;
    answer.standardOutput = standardOutput;
    answer.standardError = standardError;
    return answer;
}

CommandLine refusal(const QString &what)
{
    return ending(2, {}, QStringLiteral("zorkun: ") + what + helpHint);
}

// The first argument that names one of the program's or Qt's options with a
// value joined by '=' where Qt does not read it so (--platform=offscreen: Qt
// 6.4 would leave it and start on the default platform): the argument, and the
// option's name for one that takes a value (empty for a flag). Only options
// are looked at: what follows an option as its value is skipped.
std::optional<std::pair<QString, QString>> joinedValueQtIgnores(const QStringList &arguments)
{
    const QStringList withValue = names(qtOptionsWithValue);
    const QStringList joined = names(qtOptionsWithJoinedValue);
    const QStringList flags =
        names(qtFlags) + QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("version")};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(u'-') || argument == QLatin1StringView("--"))
            continue;
        const QString option = argument.sliced(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const QString name = option.section(u'=', 0, 0);
        const bool hasValue = option.contains(u'=');
        if (hasValue && !joined.contains(name) && (withValue.contains(name) || flags.contains(name)))
            return std::pair(argument, withValue.contains(name) ? name : QString());
        if (!hasValue && withValue.contains(name))
            ++i; // its value
    }
    return std::nullopt;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    if (const auto joined = joinedValueQtIgnores(arguments)) {
        const auto &[argument, name] = *joined;
        if (name.isEmpty())
            return refusal(QStringLiteral("неизвестный параметр «%1»").arg(argument));
        const QString dashes =
            argument.startsWith(QLatin1StringView("--")) ? QStringLiteral("--") : QStringLiteral("-");
        return refusal(QStringLiteral("неизвестный параметр «%1» (значение пишется через пробел: «%2 %3»)")
                           .arg(argument, dashes + name, argument.section(u'=', 1)));
    }

    QCommandLineParser parser;
    // Qt's options have one dash and whole-word names (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    for (const QString &name : names(qtOptionsWithValue))
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("value")));
    for (const QString &name : names(qtFlags))
        parser.addOption(QCommandLineOption(name));

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return refusal(QStringLiteral("неизвестный параметр «%1»")
                               .arg(writtenAs(arguments, parser.unknownOptionNames().constFirst())));
        // Only an option that takes a value can miss one, and only at the end.
        return refusal(QStringLiteral("параметру «%1» нужно значение").arg(arguments.constLast()));
    }
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        return ending(0, usage());
    if (parser.isSet(version))
        return ending(0, QStringLiteral("zorkun " ZORKUN_VERSION "\n"));
    CommandLine start;
    start.platform = parser.value(QStringLiteral("platform"));
    start.display = parser.value(QStringLiteral("display"));
    return start;
}

CommandLine answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine answer = readCommandLine(arguments);
    // On a normal start both texts are empty and nothing is printed.
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    return answer;
}

} // namespace zorkun
