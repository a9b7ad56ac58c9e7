// The screen picker through the desktop's screenshot service: a fake portal (fake_portal) on a
// private session bus answers as the test tells it, as the desktop FAKE_DESKTOP does
// (fakedesktop.h); Qt's screens are that desktop's (the offscreen platform configured by the
// test's environment).
#include "app/capture/portalcapture.h"
#include "app/capture/portalcolourpick.h"
#include "app/capture/portalrequest.h"
#include "app/capture/waylandcapture.h"
#include "app/pages/othercolours/capturenotice.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"
#include "fakedesktop.h"
#include "formfixture.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <optional>

namespace {

const QString kBusName = QStringLiteral("portal-test");
const QString kNoService =
    QStringLiteral("The screen could not be captured: this desktop offers no screenshot service.");
const QString kRefused = QStringLiteral(
    "The screen could not be captured: the desktop does not allow Chromwick to take "
    "screenshots.\n\nIt keeps the answer \"no\" that was given when it asked, and refuses every "
    "screenshot without asking again. Press \"Ask Again\" to clear that answer and get the "
    "colour from the screen once more: the desktop then asks you again, and you can allow it.");
const QString kWaiting = QStringLiteral(
    "Waiting for the desktop to take the screenshot\u2026 If it asks whether Chromwick may take "
    "screenshots, answer there.");

// A bus of the test's own that starts no service by itself, not even a portal installed on
// the machine: it has no service folders.
QString busConfig(const QString& socketFolder) {
    return QStringLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
               "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
               "<auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n")
        .arg(socketFolder);
}

ScreenPicker* pickerOf(FormFixture& f) {
    return f.form->otherColoursTab->picker;
}

bool backAfterCapture(FormFixture& f) {
    ScreenPicker* picker = pickerOf(f);
    return QTest::qWaitFor(
        [&] {
            return f.form->isVisible() && !picker->captureDelayTimer->isActive() &&
                   !picker->waitingStateTimer->isActive() &&
                   !picker->stillWaitingTimer->isActive() && !picker->desktopCapture()->isBusy() &&
                   !picker->captureNotice->isWaiting();
        },
        10000);
}

bool waitingShown(FormFixture& f) {
    return QTest::qWaitFor(
        [&] { return f.form->isVisible() && pickerOf(f)->captureNotice->isWaiting(); }, 10000);
}

fakedesktop::Desktop theDesktop() {
    return fakedesktop::desktopNamed(qEnvironmentVariable("FAKE_DESKTOP"));
}

QList<ScreenReport> qtScreens() {
    QList<ScreenReport> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << ScreenReport{screen->name(), screen->geometry(), screen->devicePixelRatio()};
    return screens;
}

} // namespace

class TestPortalCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void requestFollowsThePortalProtocol();
    void pictureOfTheChosenMonitor_data();
    void pictureOfTheChosenMonitor();
    void windowComesBackWhileTheDesktopWaits();
    void answerLongAfterTheRequestStillDelivers();
    void cancelWhileWaiting();
    void requestDroppedByTheDesktopIsAskedAgain();
    void firstUseAllowed();
    void denialExplainsAndAsksAgain();
    void storedNoIsOnlyClearedByTheUser();
    void errorThatIsNoRefusal();
    void cancelledWithoutAQuestion();
    void failures_data();
    void failures();
    void requestNotTakenInTime();
    void noPortalOnTheBus();
    void noSessionBus();
    void captureAtFirstShow();
    void readingRunsOffTheWindowThread();
    void compositorCopyComesFirst();
    void pickWithTheDesktop_data();
    void pickWithTheDesktop();

private:
    // A capture through the fake portal, installed on the window's picker, which sees the
    // fake desktop's monitors as the compositor tells them.
    PortalCapture* useFakePortal(FormFixture& f);
    QVariant control(const QString& method, const QVariantList& arguments = {});
    QVariant store(const QString& method, const QVariantList& arguments);
    QString storedAnswer();

    QTemporaryDir m_busFolder;
    QTemporaryDir m_home; // where GNOME's portal writes its pictures
    QProcess m_bus;
    QProcess m_fake;
    std::optional<QDBusConnection> m_connection;
};

void TestPortalCapture::initTestCase() {
    const fakedesktop::Desktop desktop = theDesktop();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), desktop.monitors.size());
    for (int i = 0; i < screens.size(); ++i) {
        QCOMPARE(screens[i]->geometry(), desktop.monitors[i].qtGeometry);
        QCOMPARE(screens[i]->devicePixelRatio(), desktop.monitors[i].qtRatio);
    }

    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(m_busFolder.isValid());
    QFile config(m_busFolder.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(busConfig(m_busFolder.path()).toUtf8());
    config.close();
    m_bus.start(daemon, {"--config-file=" + config.fileName(), "--print-address", "--nofork"});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
    const QString address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY2(address.startsWith("unix:"), qPrintable(address));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    m_fake.setProcessEnvironment(environment);
    m_fake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_fake.start(QStringLiteral(FAKE_PORTAL), {});
    QVERIFY(m_fake.waitForStarted());

    m_connection = QDBusConnection::connectToBus(address, kBusName);
    QVERIFY(m_connection->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(
        m_connection->interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value(),
        10000);
    QVERIFY(m_home.isValid());
    control("SetFolder", {m_home.path()});
}

void TestPortalCapture::cleanupTestCase() {
    for (QProcess* process : {&m_fake, &m_bus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
    }
    m_connection.reset();
    QDBusConnection::disconnectFromBus(kBusName);
}

void TestPortalCapture::init() {
    control("SetAnswer", {QStringLiteral("picture")});
    store("DeletePermission", {"screenshot", "screenshot", ""});
}

// Nothing of the portal's is left in the user's folder.
void TestPortalCapture::cleanup() {
    QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList());
}

QVariant TestPortalCapture::control(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall("org.chromwick.FakePortal", "/control",
                                                       "org.chromwick.FakePortal", method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_connection->call(call);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning() << "fake portal:" << method << reply.errorMessage();
        return {};
    }
    return reply.arguments().value(0);
}

QVariant TestPortalCapture::store(const QString& method, const QVariantList& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.impl.portal.PermissionStore",
                                       "/org/freedesktop/impl/portal/PermissionStore",
                                       "org.freedesktop.impl.portal.PermissionStore", method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_connection->call(call);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

// This program's stored answer ("" for none).
QString TestPortalCapture::storedAnswer() {
    const QVariant entry = store("Lookup", {"screenshot", "screenshot"});
    if (!entry.isValid())
        return {};
    QMap<QString, QStringList> permissions;
    entry.value<QDBusArgument>() >> permissions;
    return permissions.value(QString()).value(0);
}

PortalCapture* TestPortalCapture::useFakePortal(FormFixture& f) {
    auto* capture = new PortalCapture(*m_connection);
    ScreenPicker* picker = pickerOf(f);
    picker->captureDelayTimer->setInterval(10); // the screen needs no time to redraw here
    picker->useDesktopCapture(capture);
    picker->useDesktopColourPick(new PortalColourPick(*m_connection));
    picker->monitorLayout = [] {
        return layoutOfScreens(qtScreens(), fakedesktop::outputsOf(theDesktop()));
    };
    return capture;
}

// Screenshot(parent "", {handle_token, interactive: false}) from our own connection; the
// Response comes to the path made of our name and the token, where the client listens.
void TestPortalCapture::requestFollowsThePortalProtocol() {
    FormFixture f;
    useFakePortal(f);
    const int before = control("Requests").toInt();
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(control("Requests").toInt(), before + 1);
    QCOMPARE(control("LastSender").toString(), m_connection->baseService());
    const QVariantMap options = qdbus_cast<QVariantMap>(control("LastOptions"));
    QCOMPARE(options.value("interactive"), QVariant(false));
    const QString token = options.value("handle_token").toString();
    QVERIFY(!token.isEmpty());
    QVERIFY(QRegularExpression("^[A-Za-z0-9_]+$").match(token).hasMatch());
    QCOMPARE(PortalRequest::requestPath(":1.42", "t1"),
             QString("/org/freedesktop/portal/desktop/request/1_42/t1"));
}

void TestPortalCapture::pictureOfTheChosenMonitor_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("compositorTells");
    const fakedesktop::Desktop desktop = theDesktop();
    // Qt's numbers alone serve where Qt knows each monitor's scale (not at a fractional
    // scale, nor under XWayland).
    const bool qtSuffices =
        desktop.name == QLatin1String("gnome") || desktop.name == QLatin1String("wlroots");
    for (int monitor = 0; monitor < desktop.monitors.size(); ++monitor) {
        const QString name = QStringLiteral("%1, monitor %2 (%3 x %4)")
                                 .arg(desktop.name)
                                 .arg(monitor + 1)
                                 .arg(desktop.monitors[monitor].pixels.width())
                                 .arg(desktop.monitors[monitor].pixels.height());
        QTest::newRow(qPrintable(name + ", told by the compositor")) << monitor << true;
        if (qtSuffices)
            QTest::newRow(qPrintable(name + ", from Qt's numbers")) << monitor << false;
    }
}

// The monitor's own pixels, one picture pixel each; the service's file is gone.
void TestPortalCapture::pictureOfTheChosenMonitor() {
    QFETCH(int, monitor);
    QFETCH(bool, compositorTells);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    if (!compositorTells)
        picker->monitorLayout = [] { return layoutOfScreens(qtScreens()); };
    (monitor == 0 ? picker->firstMonitorAction : picker->secondMonitorAction)->trigger();
    picker->startCapture();
    QVERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    const QImage expected = fakedesktop::monitorPicture(theDesktop(), monitor);
    QCOMPARE(picker->screenshotImage->picture().size(), expected.size());
    QCOMPARE(picker->screenshotImage->picture(), expected);
    QVERIFY(picker->screenshotImage->isVisible());
    const QString file = control("LastFile").toString();
    QVERIFY(file.startsWith(m_home.path()));
    QVERIFY2(!QFile::exists(file), qPrintable(file));
}

// The desktop holds its answer: the window comes back, says that it waits and offers to
// cancel, and the event loop goes on. The picture taken while the window was back is taken
// once more with the window hidden.
void TestPortalCapture::windowComesBackWhileTheDesktopWaits() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    QCOMPARE(picker->waitingStateTimer->interval(), 3000);
    picker->waitingStateTimer->setInterval(50);
    control("SetAnswer", {QStringLiteral("hold")});
    const int before = control("Requests").toInt();
    picker->startCapture();
    QTRY_COMPARE(control("Requests").toInt(), before + 1);
    QVERIFY(!f.form->isVisible());
    QVERIFY(waitingShown(f));
    QCOMPARE(picker->captureNotice->text->text(), kWaiting);
    QCOMPARE(picker->captureNotice->button->text(), QString("Cancel"));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY(ticks >= 20);
    QVERIFY(picker->screenshotImage->isHidden());

    control("SetAnswer", {QStringLiteral("picture")});
    control("Release");
    QTRY_COMPARE(control("Requests").toInt(), before + 2);
    QVERIFY(backAfterCapture(f));
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
    QVERIFY(f.seam.boxes.isEmpty());
    QVERIFY(picker->captureNotice->isHidden());
}

// Only taking the request has a time limit; the answer may come any time later.
void TestPortalCapture::answerLongAfterTheRequestStillDelivers() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    PortalCapture* capture = useFakePortal(f);
    QCOMPARE(capture->portal()->callTimeoutMs(), 30000);
    capture->portal()->setCallTimeoutMs(200);
    picker->waitingStateTimer->setInterval(10000); // the window stays hidden
    control("SetAnswer", {QStringLiteral("hold")});
    picker->startCapture();
    QTest::qWait(1000);
    QVERIFY(capture->isBusy());
    QVERIFY(!f.form->isVisible());
    control("Release");
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
}

void TestPortalCapture::cancelWhileWaiting() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    picker->waitingStateTimer->setInterval(50);
    control("SetAnswer", {QStringLiteral("ask")});
    picker->startCapture();
    QVERIFY(waitingShown(f));
    QVERIFY(control("QuestionOpen").toBool());
    const QStringList closedBefore = control("Closed").toStringList();
    picker->captureNotice->button->click();
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    // The desktop was told: its question is closed.
    QTRY_COMPARE(control("Closed").toStringList().size(), closedBefore.size() + 1);
    QVERIFY(!control("QuestionOpen").toBool());
    QVERIFY(picker->captureNotice->isHidden());
    QVERIFY(picker->screenshotImage->isHidden());
    QCOMPARE(storedAnswer(), QString());
}

// A portal that drops the request (GNOME's drops one whose question is answered after about
// 25 s) never answers: long after the request, the waiting state offers to ask again, which
// closes the old request first.
void TestPortalCapture::requestDroppedByTheDesktopIsAskedAgain() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    QCOMPARE(picker->stillWaitingTimer->interval(), 30000);
    picker->waitingStateTimer->setInterval(50);
    picker->stillWaitingTimer->setInterval(300);
    control("SetAnswer", {QStringLiteral("never")});
    const int before = control("Requests").toInt();
    picker->startCapture();
    QVERIFY(waitingShown(f));
    QVERIFY(picker->captureNotice->retryButton->isHidden());
    QTRY_VERIFY(picker->captureNotice->retryButton->isVisible());
    QCOMPARE(picker->captureNotice->text->text(),
             QString("The desktop has still not answered. If it asked whether Chromwick may take "
                     "screenshots and you answered after a while, it may have dropped the "
                     "request: press Try Again."));
    QVERIFY(f.seam.boxes.isEmpty());
    const QStringList closedBefore = control("Closed").toStringList();
    control("SetAnswer", {QStringLiteral("picture")});
    picker->captureNotice->retryButton->click();
    QVERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QCOMPARE(control("Requests").toInt(), before + 2);
    QCOMPARE(control("Closed").toStringList().size(), closedBefore.size() + 1);
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
    QVERIFY(f.seam.boxes.isEmpty());
}

// GNOME's first use: its question stays open while the user reads it; "Allow" gives the
// picture.
void TestPortalCapture::firstUseAllowed() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    picker->waitingStateTimer->setInterval(50);
    control("SetAnswer", {QStringLiteral("ask")});
    picker->startCapture();
    QVERIFY(waitingShown(f));
    control("AnswerQuestion", {true});
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
    QCOMPARE(storedAnswer(), QString("yes"));
}

// "Deny" is answer 2, as any failure: the stored "no" tells it apart. "Ask Again" clears it
// (and nothing more), and the desktop asks again.
void TestPortalCapture::denialExplainsAndAsksAgain() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    picker->waitingStateTimer->setInterval(10000);
    control("SetAnswer", {QStringLiteral("ask")});
    f.seam.actionAnswers = {true};
    picker->startCapture();
    QTRY_VERIFY(control("QuestionOpen").toBool());
    control("AnswerQuestion", {false});
    // The box, then the capture again, and the desktop's question again.
    QTRY_COMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes[0].text, kRefused);
    QCOMPARE(f.seam.boxes[0].action, QString("Ask Again"));
    QCOMPARE(f.seam.boxes[0].kind, UiSeam::BoxKind::Error);
    QTRY_VERIFY(control("QuestionOpen").toBool());
    QCOMPARE(storedAnswer(), QString()); // cleared, not granted
    QVERIFY(!f.form->isVisible());
    control("AnswerQuestion", {true});
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
}

// A stored "no" refuses at once; closing the box leaves the answer as the user gave it, and
// another program's answers are never touched.
void TestPortalCapture::storedNoIsOnlyClearedByTheUser() {
    store("SetPermission", {"screenshot", true, "screenshot", "", QStringList{"no"}});
    store("SetPermission", {"screenshot", true, "screenshot", "org.other.App", QStringList{"no"}});
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    control("SetAnswer", {QStringLiteral("ask")});
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(), QStringList{kRefused});
    QVERIFY(!control("QuestionOpen").toBool());
    QCOMPARE(storedAnswer(), QString("no"));

    f.seam.actionAnswers = {true};
    picker->startCapture();
    QTRY_VERIFY(control("QuestionOpen").toBool());
    QCOMPARE(storedAnswer(), QString());
    QMap<QString, QStringList> permissions;
    store("Lookup", {"screenshot", "screenshot"}).value<QDBusArgument>() >> permissions;
    QCOMPARE(permissions.value("org.other.App"), QStringList{"no"});
    control("AnswerQuestion", {false});
    QTRY_COMPARE(f.seam.boxes.size(), 3);
    QVERIFY(backAfterCapture(f));
    store("DeletePermission", {"screenshot", "screenshot", "org.other.App"});
}

void TestPortalCapture::errorThatIsNoRefusal() {
    FormFixture f;
    useFakePortal(f);
    control("SetAnswer", {QStringLiteral("error")});
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(),
             QStringList{"The screen could not be captured: the desktop's screenshot service "
                         "ended the request with an error, without saying why."});
    QCOMPARE(f.seam.boxes[0].action, QString());
}

// KDE answers 1 without showing anything: one line says so; no box, the old picture stays.
void TestPortalCapture::cancelledWithoutAQuestion() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    const QImage first = picker->screenshotImage->picture();
    control("SetAnswer", {QStringLiteral("cancel")});
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    QVERIFY(picker->captureNotice->isVisible());
    QCOMPARE(picker->captureNotice->text->text(),
             QString("The desktop cancelled the screenshot without taking it."));
    QCOMPARE(picker->captureNotice->button->text(), QString("Close"));
    QCOMPARE(picker->screenshotImage->picture(), first);
    picker->captureNotice->button->click();
    QVERIFY(picker->captureNotice->isHidden());
}

void TestPortalCapture::failures_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("box");
    QTest::newRow("a missing file")
        << "missing"
        << "The screen could not be captured: the screenshot file \"" +
               QDir(m_home.path()).filePath("fake-portal-no-such-file.png") + "\" does not exist.";
    QTest::newRow("an answer of another form")
        << "garbled"
        << "The screen could not be captured: the desktop's screenshot service gave an answer "
           "that could not be read.";
    QTest::newRow("success without a picture")
        << "emptyuri"
        << "The screen could not be captured: the desktop's screenshot service gave no picture.";
}

// The window comes back, the timers are off, the box tells, the old picture stays.
void TestPortalCapture::failures() {
    QFETCH(QString, mode);
    QFETCH(QString, box);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    const QImage first = picker->screenshotImage->picture();
    QVERIFY(!first.isNull());

    control("SetAnswer", {mode});
    picker->startCapture();
    QVERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(), QStringList{box});
    QCOMPARE(f.seam.boxes[0].kind, UiSeam::BoxKind::Error);
    QCOMPARE(f.seam.boxes[0].caption, QString("Chromwick"));
    QCOMPARE(picker->screenshotImage->picture(), first);
    QVERIFY(picker->screenshotImage->isVisible());
}

// A portal that does not even take the request: after the time limit the error says so, and
// the portal is told to drop the request, lest it ask the user later.
void TestPortalCapture::requestNotTakenInTime() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    PortalCapture* capture = useFakePortal(f);
    capture->portal()->setCallTimeoutMs(1000);
    control("SetAnswer", {QStringLiteral("silent")});
    const QStringList closedBefore = control("Closed").toStringList();
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(), QStringList{"The screen could not be captured: the desktop's "
                                         "screenshot service did not answer within 1 second."});
    const QStringList closed = control("Closed").toStringList();
    QCOMPARE(closed.size(), closedBefore.size() + 1);
    const QString token =
        qdbus_cast<QVariantMap>(control("LastOptions")).value("handle_token").toString();
    QCOMPARE(closed.last(), PortalRequest::requestPath(m_connection->baseService(), token));
    QVERIFY(picker->screenshotImage->isHidden()); // no picture before, none now
}

void TestPortalCapture::noPortalOnTheBus() {
    control("Leave");
    QTRY_VERIFY(
        !m_connection->interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value());
    FormFixture f;
    useFakePortal(f);
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    control("Return");
    QCOMPARE(f.seam.texts(), QStringList{kNoService});
}

// A bus that cannot be reached is a desktop without the service.
void TestPortalCapture::noSessionBus() {
    FormFixture f;
    pickerOf(f)->useDesktopCapture(new PortalCapture(QDBusConnection::connectToBus(
        "unix:path=" + m_busFolder.filePath("no-such-socket"), "no-bus")));
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(), QStringList{kNoService});
    QDBusConnection::disconnectFromBus("no-bus");
}

// "--capture=2": after the first show, monitor 2 is chosen and captured on the Other Colours
// page.
void TestPortalCapture::captureAtFirstShow() {
    FormFixture f(false);
    useFakePortal(f);
    f.form->setActivePageByCode(0);
    f.form->captureAtFirstShow(1);
    f.form->show();
    QTRY_VERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(picker->secondMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 1);
    QCOMPARE(f.form->activePageIndex(), 2);
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 1));
}

// Decoding a large picture takes seconds: it runs on another thread while the window's event
// loop goes on, and the window shows that it reads. Here the reading waits until the test
// has seen the loop turn.
void TestPortalCapture::readingRunsOffTheWindowThread() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    PortalCapture* capture = useFakePortal(f);
    picker->waitingStateTimer->setInterval(50);
    QSemaphore mayRead;
    QThread* readingThread = nullptr;
    capture->reader = [&](const QString& uri, qint64 requestedAt, const MonitorLayout& monitors,
                          int index) {
        readingThread = QThread::currentThread();
        if (!mayRead.tryAcquire(1, 10000))
            return ReadPicture{QImage(), QStringLiteral("the test never let the reading go on")};
        return PortalCapture::readAndCut(uri, requestedAt, monitors, index);
    };
    picker->startCapture();
    QVERIFY(waitingShown(f));
    QCOMPARE(picker->captureNotice->text->text(),
             QString("Reading the desktop's screenshot\u2026"));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY(ticks >= 20);
    QVERIFY(readingThread && readingThread != QThread::currentThread());
    // The window was back before the picture was read, not before it was taken: no retake.
    const int requests = control("Requests").toInt();
    mayRead.release();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(control("Requests").toInt(), requests);
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
}

// Where the compositor copies the monitor itself, the portal is not asked; where its copy
// gives nothing, it is.
void TestPortalCapture::compositorCopyComesFirst() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    auto* capture = new WaylandCapture(new PortalCapture(*m_connection));
    picker->useDesktopCapture(capture);
    picker->monitorLayout = [] {
        return layoutOfScreens(qtScreens(), fakedesktop::outputsOf(theDesktop()));
    };
    QImage copy(theDesktop().monitors[0].pixels, QImage::Format_RGB32);
    copy.fill(Qt::darkCyan);
    QStringList asked;
    capture->copier = [&](const LaidOutMonitor& monitor) {
        asked << monitor.name;
        return copy;
    };
    const int requests = control("Requests").toInt();
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(asked, QStringList{theDesktop().monitors[0].name});
    QCOMPARE(picker->screenshotImage->picture(), copy);
    QCOMPARE(control("Requests").toInt(), requests);

    capture->copier = [](const LaidOutMonitor&) { return QImage(); };
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(control("Requests").toInt(), requests + 1);
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(theDesktop(), 0));
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestPortalCapture::pickWithTheDesktop_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("hex");  // the checked colour afterwards
    QTest::addColumn<QString>("line"); // the notice's line afterwards; empty: hidden
    QTest::addColumn<QString>("box");
    QTest::newRow("picked") << "picture"
                            << "336699"
                            << ""
                            << "";
    QTest::newRow("cancelled") << "cancel"
                               << "FFFFFF"
                               << "The desktop's colour picker gave no colour."
                               << "";
    QTest::newRow("an error") << "error"
                              << "FFFFFF"
                              << ""
                              << "The colour could not be picked: the desktop's colour picker "
                                 "ended with an error.";
}

// The desktop's own loupe, a second way beside the screenshot: the window stays, and the
// colour is checked as a click on the screenshot checks it.
void TestPortalCapture::pickWithTheDesktop() {
    QFETCH(QString, mode);
    QFETCH(QString, hex);
    QFETCH(QString, line);
    QFETCH(QString, box);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    QVERIFY(picker->desktopPickerAction->isVisible());
    QCOMPARE(picker->desktopPickerAction->text(), QString("Pick with the Desktop's Colour Picker"));
    control("SetColour", {0.2, 0.4, 0.6});
    control("SetAnswer", {mode});
    const int requests = control("Requests").toInt();
    picker->desktopPickerAction->trigger();
    QVERIFY(f.form->isVisible());
    QTRY_VERIFY(!picker->desktopColourPick()->isBusy());
    QCOMPARE(control("Requests").toInt(), requests + 1);
    QCOMPARE(f.form->otherColoursTab->check->hexField->text(), hex);
    QCOMPARE(picker->captureNotice->isVisible(), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(picker->captureNotice->text->text(), line);
    QCOMPARE(f.seam.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    QVERIFY(picker->screenshotImage->isHidden());
}

QTEST_MAIN(TestPortalCapture)
#include "test_portalcapture.moc"
