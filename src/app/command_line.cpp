#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace quib {

namespace {

const QString kDataFolderOption = QStringLiteral("results-in-data-folder");

CommandLine failed(const QString& why) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.text = why;
    return c;
}

// The player's data folder for the game, e.g. ~/.local/share/Quib; empty without a home.
QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quib, a board-and-dice game: steer the red Quib from the bottom row to "
                       "the top while the dice push the blue chips down towards it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and quit."));
    const QCommandLineOption results(
        QStringLiteral("results"),
        QStringLiteral("Keep the results in <file> (default: %1 in the working directory).")
            .arg(QString::fromLatin1(kResultsFileName)),
        QStringLiteral("file"));
    const QCommandLineOption inDataFolder(
        kDataFolderOption,
        QStringLiteral("Keep the results in %1 in your data folder (%2), as the game started "
                       "from the desktop does.")
            .arg(QString::fromLatin1(kResultsFileName), QDir::toNativeSeparators(dataFolder())));
    parser.addOptions({help, version, results, inDataFolder});

    if (!parser.parse(arguments)) return failed(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return failed(QStringLiteral("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));

    CommandLine c;
    if (parser.isSet(help)) {
        c.action = CommandLine::Action::Help;
        c.text = parser.helpText();
        // Without an application object the parser cannot name the program: the name it
        // was started by, as the application object would give it.
        if (!QCoreApplication::instance())
            c.text.replace(QStringLiteral("<executable_name>"), arguments.value(0));
        return c;
    }
    if (parser.isSet(version)) {
        c.action = CommandLine::Action::Version;
        c.text = QStringLiteral("quib " QUIB_VERSION "\n");
        return c;
    }
    if (parser.isSet(results) && parser.isSet(inDataFolder))
        return failed(QStringLiteral("Choose either --results or --%1.").arg(kDataFolderOption));
    if (parser.isSet(results)) {
        c.results = parser.value(results);
        if (c.results.isEmpty()) return failed(QStringLiteral("--results needs a file name."));
    }
    c.resultsInDataFolder = parser.isSet(inDataFolder);
    return c;
}

QStringList withoutQtOptions(const QStringList& arguments) {
    // Each is also taken with two dashes, as Qt takes it.
    static const QStringList withValue{
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"), QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-session"), QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),
        // the X11 platform's
        QStringLiteral("-display"), QStringLiteral("-geometry"), QStringLiteral("-title"),
        QStringLiteral("-icon"), QStringLiteral("-name"), QStringLiteral("-visual")};
    static const QStringList alone{QStringLiteral("-reverse"), QStringLiteral("-testability"),
                                   QStringLiteral("-widgetcount"), QStringLiteral("-nograb"),
                                   QStringLiteral("-dograb")};
    static const QStringList joined{QStringLiteral("-style="), QStringLiteral("-stylesheet="),
                                    QStringLiteral("-qmljsdebugger=")};

    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QStringView option(argument);
        if (option.startsWith(QLatin1String("--"))) option = option.mid(1);
        const auto begins = [option](const QString& start) { return option.startsWith(start); };
        if (i > 0 && withValue.contains(option)) {
            ++i; // and its value
        } else if (i == 0 ||
                   !(alone.contains(option) || std::any_of(joined.begin(), joined.end(), begins))) {
            left << argument;
        }
    }
    return left;
}

int answer(const CommandLine& line) {
    const QByteArray text = line.text.toLocal8Bit();
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(text.constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "quib: %s\nTry 'quib --help' for the options.\n", text.constData());
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    return 0;
}

bool displayMissing(const QStringList& arguments, const QProcessEnvironment& environment) {
    // Qt takes the last -platform and -display, with one dash or two.
    QString platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    bool displayOption = false;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QStringView option(arguments.at(i));
        if (option.startsWith(QLatin1String("--"))) option = option.mid(1);
        if (option == QLatin1String("-platform")) platforms = arguments.at(i + 1);
        if (option == QLatin1String("-display")) displayOption = true;
    }
    // Debian's Qt starts on X11 unless told otherwise.
    if (platforms.isEmpty()) platforms = QStringLiteral("xcb");

    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const bool x11 = displayOption || !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland =
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
        (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0")));
    // A list of platforms is tried in its order: one that can start is enough.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0); // less its own options
        if (name == QLatin1String("xcb")) {
            if (x11) return false;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland) return false;
        } else {
            return false; // needs no display, or not one the game can look for
        }
    }
    return true;
}

int answerNoDisplay() {
    std::fputs("quib: the game needs a desktop session (an X11 or Wayland display), and none "
               "was found.\n",
               stderr);
    return 1;
}

QString resultsPath(const CommandLine& line) {
    if (!line.resultsInDataFolder) return line.results;
    const QString folder = dataFolder();
    // Without a home there is no data folder: the results stay in the working directory.
    if (folder.isEmpty()) return line.results;
    // A folder that cannot be made shows when the results are saved: the game says so then.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(kResultsFileName));
}

} // namespace quib
