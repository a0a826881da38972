#include "app_icon.h"

#include <QDirIterator>

namespace quib {

QIcon appIcon() {
    QIcon icon;
    // The resource holds the icon theme's folders, one a size: NxN/apps/<app id>.png.
    QDirIterator it(QStringLiteral(":/quib/icons"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) icon.addFile(it.next());
    return icon;
}

} // namespace quib
