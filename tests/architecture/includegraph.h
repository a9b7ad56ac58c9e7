#pragma once
// The project's quoted includes as a graph of components (a header and its source are one
// component), the layer each component belongs to, and the include cycles between components.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>

namespace layers {

// A component: a path below the source root without its extension ("app/frame/mainwindow").
using Graph = QMap<QString, QSet<QString>>;

struct SourceTree {
    QMap<QString, QStringList> includesOfFile; // file (relative path) → included components
    Graph graph;                               // component → components it includes
};

inline QString componentOf(const QString& relativePath) {
    const int dot = relativePath.lastIndexOf('.');
    return dot < 0 ? relativePath : relativePath.left(dot);
}

// Reads every .h and .cpp below root. Includes that name no file of the tree (Qt, generated
// headers) are left out.
inline SourceTree readSourceTree(const QString& root) {
    static const QRegularExpression include("^\\s*#\\s*include\\s*\"([^\"]+)\"",
                                            QRegularExpression::MultilineOption);
    const QDir rootDir(root);
    SourceTree tree;
    QDirIterator files(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = rootDir.relativeFilePath(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QString folder = QFileInfo(relative).path();
        QStringList included;
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            QString target;
            if (rootDir.exists(name))
                target = name;
            else if (rootDir.exists(QDir(folder).filePath(name)))
                target = QDir::cleanPath(QDir(folder).filePath(name));
            if (!target.isEmpty())
                included.append(componentOf(target));
        }
        tree.includesOfFile.insert(relative, included);
        QSet<QString>& edges = tree.graph[componentOf(relative)];
        for (const QString& target : included)
            if (target != componentOf(relative))
                edges.insert(target);
    }
    return tree;
}

// The layer a component belongs to: "core", "controls", "capture", "pagehost",
// "page:<name>", "frame", "main" or "" (outside every layer).
inline QString layerOf(const QString& component) {
    if (component.startsWith("colour/") || component.startsWith("store/"))
        return "core";
    if (component == "app/pages/pagehost")
        return "pagehost";
    const QStringList parts = component.split('/');
    if (parts.size() >= 4 && parts[0] == "app" && parts[1] == "pages")
        return "page:" + parts[2];
    if (parts.size() >= 3 && parts[0] == "app")
        return parts[1];
    if (component == "app/main")
        return "main";
    return {};
}

// Whether a component of layer `from` may include one of layer `to`.
inline bool mayInclude(const QString& from, const QString& to) {
    if (from == to)
        return true;
    if (from == "core")
        return false;
    if (to == "core")
        return true;
    if (from == "controls" || from == "capture" || from == "pagehost")
        return false;
    if (from.startsWith("page:"))
        return to == "controls" || to == "capture" || to == "pagehost";
    if (from == "frame")
        return to != "main";
    return from == "main";
}

// Every cycle found, each as the list of its components in include order; empty when none.
inline QList<QStringList> includeCycles(const Graph& graph) {
    enum Mark { Unseen, OnPath, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    QList<QStringList> cycles;
    std::function<void(const QString&)> visit = [&](const QString& node) {
        marks[node] = OnPath;
        path.append(node);
        QStringList targets(graph.value(node).begin(), graph.value(node).end());
        targets.sort();
        for (const QString& next : targets) {
            if (marks.value(next, Unseen) == OnPath)
                cycles.append(path.mid(path.indexOf(next)) << next);
            else if (marks.value(next, Unseen) == Unseen)
                visit(next);
        }
        path.removeLast();
        marks[node] = Done;
    };
    for (auto it = graph.begin(); it != graph.end(); ++it)
        if (marks.value(it.key(), Unseen) == Unseen)
            visit(it.key());
    return cycles;
}

} // namespace layers
