// SPDX-License-Identifier: MIT
// Preloaded into the real program by the end-to-end test, never linked into
// it: every 100 ms it writes what the screen shows (each visible window and its
// visible widgets, their places and their texts) to the file named by
// CIRRANOX_INSPECT, so the test can read the window back the way a user reads
// it. It only reads; the program runs exactly as it does without it.
//
// The file holds one JSON object a line: first a "state" line (which window is
// active, which is the modal one, which widget has the focus), then one line a
// widget in paint order, parents before children.
//
// Where no other program may send it input (Wayland), the test hands it
// presses instead: each line of the file named by CIRRANOX_DRIVE, taken once,
// "press NAME" clicks the button of that object name or caption in the modal
// window (else the active one, else any), "trigger NAME" runs the menu item
// of that object name, "maximize NAME" asks for the window of that object
// name maximised, as the maximise button of Qt's own Wayland title bar does,
// and "repaint NAME" draws that window again at once, as any change on it
// would.
// Each acts after the tick that read it, as a click would, so a modal box it
// opens does not hold the next dump back.
//
// Two records need no polling from outside, which can miss a window shown
// for only a second on a loaded machine. CIRRANOX_WINDOWS names a file that
// gets a line as each window is shown or hidden, at that moment: the time in
// ms since the epoch, "shown" or "hidden", the window's name and its kind
// ("1700000000000 shown SplashScreen splash"). And the dump's state line
// counts the key and button releases the program has taken from the window
// system ("inputs"), so a drive knows when its presses have been handled.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QAtomicInteger>
#include <QByteArray>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <memory>

namespace {

constexpr int kIntervalMs = 100;
// Rows of a list beyond this are off any screen this program opens.
constexpr int kMaxListRows = 64;

// Key and button releases taken from the window system so far.
QAtomicInteger<qint64> inputs;

QJsonObject geometryOf(const QRect& global)
{
    return {{QStringLiteral("x"), global.x()},
            {QStringLiteral("y"), global.y()},
            {QStringLiteral("w"), global.width()},
            {QStringLiteral("h"), global.height()}};
}

QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString describe(const QWidget* w)
{
    if (!w)
        return {};
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Whether a click at the widget's centre would reach it: it is not hidden
// behind a sibling raised over it, nor cut off by a window too small for it.
bool reachable(const QWidget* w)
{
    const QWidget* window = w->window();
    const QPoint centre = w->mapTo(window, w->rect().center());
    if (!window->rect().contains(centre))
        return false;
    const QWidget* hit = window->childAt(centre);
    if (w == window)
        return true;
    return hit && (hit == w || w->isAncestorOf(hit));
}

QJsonArray actionsOf(const QWidget* w)
{
    QJsonArray items;
    const auto* bar = qobject_cast<const QMenuBar*>(w);
    const auto* menu = qobject_cast<const QMenu*>(w);
    for (QAction* a : w->actions()) {
        if (!a->isVisible())
            continue;
        const QRect local = bar ? bar->actionGeometry(a) : menu->actionGeometry(a);
        QJsonObject item = geometryOf(QRect(w->mapToGlobal(local.topLeft()), local.size()));
        item[QStringLiteral("text")] = a->text();
        item[QStringLiteral("name")] = a->objectName();
        item[QStringLiteral("separator")] = a->isSeparator();
        item[QStringLiteral("enabled")] = a->isEnabled();
        items.append(item);
    }
    return items;
}

QJsonArray rowsOf(const QAbstractItemView* view)
{
    QJsonArray items;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return items;
    const auto* list = qobject_cast<const QListView*>(view);
    const int column = list ? list->modelColumn() : 0;
    const int rows = std::min(model->rowCount(view->rootIndex()), kMaxListRows);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, column, view->rootIndex());
        const QRect local = view->visualRect(index);
        if (local.isEmpty())
            continue;
        QJsonObject item =
            geometryOf(QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size()));
        item[QStringLiteral("text")] = index.data().toString();
        item[QStringLiteral("selected")] = view->currentIndex() == index;
        items.append(item);
    }
    return items;
}

// Parts of a widget that are not widgets themselves (the headers of a tab
// strip), as a screen reader is told of them.
QJsonArray accessibleItemsOf(QWidget* w)
{
    QJsonArray items;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || iface->role() != QAccessible::PageTabList)
        return items;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->object())
            continue;
        QJsonObject item = geometryOf(child->rect());
        item[QStringLiteral("text")] = child->text(QAccessible::Name);
        item[QStringLiteral("selected")] = bool(child->state().selected);
        items.append(item);
    }
    return items;
}

// The widget's containers from its window down, as "MainForm/centralwidget/tabstrips_9".
QString pathOf(const QWidget* w)
{
    QStringList names;
    for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        names.prepend(describe(p));
    return names.join(u'/');
}

QJsonObject widgetLine(QWidget* w)
{
    QJsonObject line = geometryOf(globalRect(w));
    line[QStringLiteral("name")] = w->objectName();
    line[QStringLiteral("path")] = pathOf(w);
    line[QStringLiteral("class")] = QString::fromLatin1(w->metaObject()->className());
    line[QStringLiteral("window")] = describe(w->window());
    line[QStringLiteral("reachable")] = reachable(w);
    line[QStringLiteral("enabled")] = w->isEnabled();
    if (w->isWindow()) {
        line[QStringLiteral("toplevel")] = true;
        line[QStringLiteral("title")] = w->windowTitle();
        // Mapped and on screen, so the X server delivers clicks on it to it.
        line[QStringLiteral("exposed")] = w->windowHandle() && w->windowHandle()->isExposed();
        line[QStringLiteral("maximized")] = w->isMaximized();
    }

    if (auto* label = qobject_cast<QLabel*>(w)) {
        line[QStringLiteral("text")] = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        line[QStringLiteral("text")] = edit->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        line[QStringLiteral("text")] = button->text();
        line[QStringLiteral("checkable")] = button->isCheckable();
        line[QStringLiteral("checked")] = button->isChecked();
        line[QStringLiteral("icon")] = !button->icon().isNull();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        line[QStringLiteral("currentText")] = combo->currentText();
        line[QStringLiteral("currentIndex")] = combo->currentIndex();
        QJsonArray entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
        line[QStringLiteral("entries")] = entries;
    } else if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) {
        line[QStringLiteral("items")] = actionsOf(w);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        line[QStringLiteral("items")] = rowsOf(view);
    } else {
        // Widgets of the program's own kinds that publish what they show as
        // properties (the tab strip's selected tab).
        const QMetaObject* meta = w->metaObject();
        for (const char* name : {"currentIndex", "currentText"}) {
            const int at = meta->indexOfProperty(name);
            if (at >= 0 && meta->property(at).isReadable())
                line[QString::fromLatin1(name)] = QJsonValue::fromVariant(w->property(name));
        }
        const QJsonArray items = accessibleItemsOf(w);
        if (!items.isEmpty())
            line[QStringLiteral("items")] = items;
    }
    return line;
}

void collect(QWidget* w, QByteArray& out)
{
    if (!w->isVisible())
        return;
    out += QJsonDocument(widgetLine(w)).toJson(QJsonDocument::Compact);
    out += '\n';
    for (QObject* child : w->children())
        if (child->isWidgetType())
            collect(static_cast<QWidget*>(child), out);
}

void dump(const QString& path, qint64 sequence)
{
    QByteArray out;
    const QJsonObject state{
        {QStringLiteral("state"), true},
        {QStringLiteral("seq"), sequence},
        {QStringLiteral("ms"), QDateTime::currentMSecsSinceEpoch()},
        {QStringLiteral("active"), describe(QApplication::activeWindow())},
        {QStringLiteral("modal"), describe(QApplication::activeModalWidget())},
        {QStringLiteral("popup"), describe(QApplication::activePopupWidget())},
        {QStringLiteral("focus"), describe(QApplication::focusWidget())},
        {QStringLiteral("inputs"), inputs.loadRelaxed()},
    };
    out += QJsonDocument(state).toJson(QJsonDocument::Compact);
    out += '\n';
    for (QWidget* top : QApplication::topLevelWidgets())
        collect(top, out);

    // Written aside and renamed over the old dump, so a reader never sees half.
    const QString temporary = path + QStringLiteral(".tmp");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(out);
    file.close();
    std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
}

QString withoutAccessKey(QString caption)
{
    return caption.remove(u'&');
}

// A button by object name or caption: in the modal window first, else the
// active one, else any window on screen.
QAbstractButton* findButton(const QString& name)
{
    QList<QWidget*> windows;
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w)
            windows.append(w);
    windows += QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible() &&
                (button->objectName() == name || withoutAccessKey(button->text()) == name))
                return button;
    }
    return nullptr;
}

QAction* findAction(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QAction* action : window->findChildren<QAction*>())
            if (action->objectName() == name)
                return action;
    return nullptr;
}

void runCommands(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.remove();
    for (const QByteArray& line : lines) {
        const QString command = QString::fromUtf8(line).trimmed();
        const QString verb = command.section(u' ', 0, 0);
        const QString name = command.section(u' ', 1);
        if (verb == QLatin1StringView("press")) {
            if (QAbstractButton* button = findButton(name))
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            else
                std::fprintf(stderr, "inspector: no button %s to press\n", qPrintable(name));
        } else if (verb == QLatin1StringView("trigger")) {
            if (QAction* action = findAction(name))
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
            else
                std::fprintf(stderr, "inspector: no menu item %s\n", qPrintable(name));
        } else if (verb == QLatin1StringView("maximize") || verb == QLatin1StringView("repaint")) {
            QWidget* found = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (describe(window) == name && window->windowHandle())
                    found = window;
            if (!found)
                std::fprintf(stderr, "inspector: no window %s\n", qPrintable(name));
            else if (verb == QLatin1StringView("maximize"))
                QMetaObject::invokeMethod(
                    found->windowHandle(),
                    [found] { found->windowHandle()->setWindowStates(Qt::WindowMaximized); },
                    Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(
                    found, [found] { found->repaint(); }, Qt::QueuedConnection);
        } else if (!verb.isEmpty()) {
            std::fprintf(stderr, "inspector: unknown command %s\n", qPrintable(command));
        }
    }
}

// Programs this one starts (the desktop's calculator) run as they would
// without the test: the dump is this process's alone.
void leaveChildrenAlone()
{
    qunsetenv("CIRRANOX_INSPECT");
    qunsetenv("CIRRANOX_DRIVE");
    qunsetenv("CIRRANOX_WINDOWS");
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&leaveChildrenAlone), &self) || !self.dli_fname)
        return;
    const QByteArray me = self.dli_fname;
    QList<QByteArray> kept;
    for (const QByteArray& entry : qgetenv("LD_PRELOAD").split(':'))
        if (!entry.isEmpty() && entry != me)
            kept.append(entry);
    if (kept.isEmpty())
        qunsetenv("LD_PRELOAD");
    else
        qputenv("LD_PRELOAD", kept.join(':'));
}

const char* kindOf(const QWidget* window)
{
    switch (window->windowType()) {
    case Qt::SplashScreen:
        return "splash";
    case Qt::Dialog:
    case Qt::Sheet:
        return "dialog";
    case Qt::Popup:
        return "popup";
    case Qt::ToolTip:
        return "tooltip";
    default:
        return "window";
    }
}

// Sees every event the application hands out, and only looks.
class Watcher final : public QObject
{
public:
    Watcher(const QString& windowsPath, QObject* parent) : QObject(parent)
    {
        if (!windowsPath.isEmpty())
            windows_ = std::fopen(QFile::encodeName(windowsPath).constData(), "a");
    }
    ~Watcher() override
    {
        if (windows_)
            std::fclose(windows_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            // Once per release: a release passed on to a parent comes again.
            if (event->spontaneous() && watched->isWindowType())
                inputs.fetchAndAddRelaxed(1);
            break;
        case QEvent::Show:
        case QEvent::Hide:
            if (windows_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                record(static_cast<QWidget*>(watched), event->type() == QEvent::Show);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void record(const QWidget* window, bool shown)
    {
        std::fprintf(windows_, "%lld %s %s %s\n",
                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                     shown ? "shown" : "hidden", qPrintable(describe(window)), kindOf(window));
        std::fflush(windows_);
    }

    std::FILE* windows_ = nullptr;
};

void startInspecting()
{
    // Read once: this runs for every application object, and the program builds
    // a QCoreApplication for its command line before its QApplication.
    static const QString inspectPath = qEnvironmentVariable("CIRRANOX_INSPECT");
    static const QString drivePath = qEnvironmentVariable("CIRRANOX_DRIVE");
    static const QString windowsPath = qEnvironmentVariable("CIRRANOX_WINDOWS");
    const QString path = inspectPath;
    const QString commands = drivePath;
    if (path.isEmpty() && windowsPath.isEmpty())
        return;
    leaveChildrenAlone();
    // Now, not once the loop runs: the splash is shown before it does.
    QCoreApplication::instance()->installEventFilter(
        new Watcher(windowsPath, QCoreApplication::instance()));
    if (path.isEmpty())
        return;
    // The application is still being built here; start once its loop runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [path, commands] {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return; // nothing with windows to show
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setObjectName(QStringLiteral("cirranox_inspector"));
        auto sequence = std::make_shared<qint64>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [path, commands, sequence] {
            if (!commands.isEmpty())
                runCommands(commands);
            dump(path, ++*sequence);
        });
        timer->start(kIntervalMs);
        dump(path, 0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startInspecting)
