// The game's command line and where it keeps the results: what each command line asks for,
// and the data folder the desktop entry's option names.
#include "app/command_line.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using quib::CommandLine;
using Action = CommandLine::Action;

// Table-driven tests: each *_data slot fills rows that the slot of the same name then checks one
// by one.
class TstCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<QString>("text"); // a part of the text

        // With no option, the results file is named relative to the working directory.
        QTest::newRow("nothing: the working directory's file")
            << QStringList{} << Action::Play << "Quib_.dat" << false << "";
        QTest::newRow("--results FILE")
            << QStringList{"--results", "sub/x.dat"} << Action::Play << "sub/x.dat" << false << "";
        QTest::newRow("--results=FILE")
            << QStringList{"--results=x.dat"} << Action::Play << "x.dat" << false << "";
        QTest::newRow("the desktop entry's option")
            << QStringList{"--results-in-data-folder"} << Action::Play << "Quib_.dat" << true << "";
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "Quib_.dat" << false
                                << "--results-in-data-folder";
        // Once an option is missing its value, the whole line is an error, even after -h.
        QTest::newRow("-h before a bad option") << QStringList{"-h", "--results"} << Action::Error
                                                << "Quib_.dat" << false << "--results";
        // The expected text is the version macro joined to the literal strings at compile time.
        QTest::newRow("--version, from the project")
            << QStringList{"--version"} << Action::Version << "Quib_.dat" << false
            << "quib " QUIB_PROJECT_VERSION "\n";
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version << "Quib_.dat" << false
                            << "quib " QUIB_PROJECT_VERSION "\n";
        QTest::newRow("unknown option")
            << QStringList{"--resluts", "x"} << Action::Error << "Quib_.dat" << false << "resluts";
        QTest::newRow("an argument without option")
            << QStringList{"x.dat"} << Action::Error << "Quib_.dat" << false << "x.dat";
        QTest::newRow("--results without a file")
            << QStringList{"--results"} << Action::Error << "Quib_.dat" << false << "--results";
        QTest::newRow("--results with an empty name")
            << QStringList{"--results", ""} << Action::Error << "Quib_.dat" << false << "file name";
        // A file and the data folder together are refused; the error text mentions "either".
        QTest::newRow("both places")
            << QStringList{"--results", "x.dat", "--results-in-data-folder"} << Action::Error
            << "Quib_.dat" << false << "either";
        // The empty expected text matches any text, so this row checks only that a single-dash
        // option is an error.
        QTest::newRow("a Qt-style single dash")
            << QStringList{"-results", "x.dat"} << Action::Error << "Quib_.dat" << false << "";
    }

    void parse() {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QFETCH(QString, results);
        QFETCH(bool, inDataFolder);
        QFETCH(QString, text);

        // The program name is put in front, as in a real argv, so the rows list only the
        // arguments.
        const CommandLine c = quib::parseCommandLine(QStringList{"quib"} + args);
        QCOMPARE(c.action, action);
        // An empty expected text is contained in every text, so rows that expect none pass
        // whatever the text is.
        QVERIFY2(c.text.contains(text), qPrintable(c.text));
        if (action == Action::Play) {
            QCOMPARE(c.results, results);
            QCOMPARE(c.resultsInDataFolder, inDataFolder);
        }
        // A bad command line ends the game with status 2, help and version with 0.
        if (action != Action::Play) QCOMPARE(quib::answer(c), action == Action::Error ? 2 : 0);
    }

    // Qt's own options, with their values, are taken out before the game reads the rest, as
    // Qt takes them: also where the game would read one as the value of its own option.
    void qtOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("with values")
            << QStringList{"-platform", "offscreen", "--help", "-style", "Fusion"}
            << QStringList{"--help"};
        QTest::newRow("two dashes, joined values, alone")
            << QStringList{"--platform", "xcb", "-style=Fusion", "-reverse", "--version"}
            << QStringList{"--version"};
        // The Qt options sit where --results would take its value; once they are taken out,
        // --results has no value left.
        QTest::newRow("where the game would take a value")
            << QStringList{"--results", "-reverse", "-display", ":1", "--results-in-data-folder"}
            << QStringList{"--results", "--results-in-data-folder"};
        // A Qt option with its value missing at the end is still taken out.
        QTest::newRow("a value missing at the end")
            << QStringList{"--bogus", "-platform"} << QStringList{"--bogus"};
        // Only the exact Qt names are taken; longer names and short forms stay for the game to
        // refuse.
        QTest::newRow("near misses stay") << QStringList{"-platforms", "x", "-stylesheets", "-r"}
                                          << QStringList{"-platforms", "x", "-stylesheets", "-r"};
    }
    void qtOptions() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, left);
        QCOMPARE(quib::withoutQtOptions(QStringList{"quib"} + args), QStringList{"quib"} + left);
    }

    // Without a display the game says so itself; a platform that needs none is left to Qt.
    void display_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<bool>("missing");
        const QStringList none;
        QTest::newRow("nothing set") << none << none << true;
        QTest::newRow("X11 named, no display")
            << none << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("Wayland then X11, neither there")
            << none << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY="} << true;
        // The -platform option overrides the environment's choice, so xcb needs a display here.
        QTest::newRow("-platform xcb over offscreen")
            << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        QTest::newRow("a display") << none << QStringList{"DISPLAY=:0"} << false;
        QTest::newRow("-display") << QStringList{"--display", ":3"} << none << false;
        // A Wayland display does not serve a request for X11.
        QTest::newRow("Wayland display, X11 asked for")
            << none << QStringList{"WAYLAND_DISPLAY=wayland-1", "QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("Wayland display, Wayland asked for")
            << none << QStringList{"WAYLAND_DISPLAY=wayland-1", "QT_QPA_PLATFORM=wayland-egl"}
            << false;
        QTest::newRow("offscreen") << none << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("-platform minimal") << QStringList{"--platform", "minimal"} << none << false;
        QTest::newRow("vnc with its options")
            << none << QStringList{"QT_QPA_PLATFORM=vnc:size=800x600"} << false;
        // The list is tried in order; a later entry that needs no display is enough.
        QTest::newRow("X11, then a fallback that needs no display")
            << none << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << false;
        // The last word of a command line is no option's value.
        QTest::newRow("-platform without its value")
            << QStringList{"-platform"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
    }
    void display() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, environment);
        QFETCH(bool, missing);
        // The environment starts empty, so the machine's own variables do not reach the check.
        QProcessEnvironment e;
        for (const QString& entry : environment)
            e.insert(entry.section('=', 0, 0), entry.section('=', 1));
        QCOMPARE(quib::displayMissing(QStringList{"quib"} + args, e), missing);
    }

    // The desktop entry's option puts the results in the player's data folder, which is made
    // when missing; otherwise the path stays as the command line gave it.
    void place() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(".local/share");
        // HOME is pointed at the temporary folder and XDG_DATA_HOME is unset, so the data folder
        // falls under HOME/.local/share; the application name gives its subfolder.
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_DATA_HOME");
        QCoreApplication::setApplicationName("Quib");

        auto place = [](const QStringList& args) {
            return quib::resultsPath(quib::parseCommandLine(QStringList{"quib"} + args));
        };
        QCOMPARE(place({}), QString("Quib_.dat"));
        QCOMPARE(place({"--results", "x/y.dat"}), QString("x/y.dat"));
        // Paths from the command line, or the default, make no folder.
        QVERIFY(!QFileInfo::exists(data));

        QCOMPARE(place({"--results-in-data-folder"}), data + "/Quib/Quib_.dat");
        QVERIFY(QFileInfo(data + "/Quib").isDir());
        QVERIFY(!QFileInfo::exists(data + "/Quib/Quib_.dat")); // only the folder is made

        const QString xdg = home.filePath("xdg data");
        // A folder with a space in its name shows that XDG_DATA_HOME, once set, is used as it
        // stands.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        QCOMPARE(place({"--results-in-data-folder"}), xdg + "/Quib/Quib_.dat");
        QVERIFY(QFileInfo(xdg + "/Quib").isDir());
    }
};

// The command line is tested without a display, so the test's main needs no GUI application.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
