// The conformance table (cases.json) as both native players read it: its cases, the results
// file a case starts from, and a file's lines as a look compares them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quib::test {

inline QJsonArray loadCases() {
    QFile f(QUIB_CONFORMANCE_CASES);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", QUIB_CONFORMANCE_CASES);
    return QJsonDocument::fromJson(f.readAll()).object().value("cases").toArray();
}

// The six lines of a results file, as the table writes them.
inline QByteArray resultsBytes(const QJsonValue& v) {
    if (v.isObject()) return v.toObject().value("bad").toString().toLatin1();
    QByteArray out;
    for (const QJsonValue& line : v.toArray()) out += line.toString().toLatin1() + "\r\n";
    return out;
}

// A file's lines, "\r\n" ended each; null when there is no file.
inline QJsonValue fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QJsonValue::Null;
    QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return QJsonArray::fromStringList(lines);
}

} // namespace quib::test
