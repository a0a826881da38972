// What Qt's application object takes out of a command line is what the game takes out before
// it starts: every option that Qt takes on any platform, on the offscreen platform. (The X11
// platform's own options are Qt's only under X11.)
#include "app/command_line.h"

#include <QApplication>

#include <cstdio>
#include <vector>

int main() {
    const QStringList given{"quib",
                            "-platform",
                            "offscreen",
                            "--results",
                            "x.dat",
                            "-style",
                            "Fusion",
                            "--style=Fusion",
                            "-stylesheet",
                            "missing.qss",
                            "-stylesheet=a.qss",
                            "-reverse",
                            "stray",
                            "-qwindowgeometry",
                            "100x100+0+0",
                            "-qwindowtitle",
                            "a title",
                            "--qwindowicon",
                            "missing.png",
                            "-widgetcount",
                            "-session",
                            "a_b",
                            "-platformtheme",
                            "none",
                            "-qmljsdebugger=port:1,block=0",
                            "--bogus",
                            "-v",
                            "-results",
                            "--"};
    std::vector<QByteArray> bytes;
    for (const QString& a : given) bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    int argc = int(given.size());

    const QStringList ours = quib::withoutQtOptions(given);
    QApplication app(argc, argv.data());
    const QStringList qts = QApplication::arguments();
    if (ours == qts) return 0;
    std::fprintf(stderr, "Qt left:   %s\nthe game: %s\n", qPrintable(qts.join(" | ")),
                 qPrintable(ours.join(" | ")));
    return 1;
}
