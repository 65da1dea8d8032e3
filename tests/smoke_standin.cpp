// A stand-in for the program, for checking that smoke_x11.sh tells a window
// that is up from one that is not. It opens a window with the program's title
// and behaves as SMOKE_STANDIN says:
//
//   ok       shows the window and keeps it up until it is ended
//   hidden   makes the window on the X server but never shows it
//   dies     shows the window, then aborts once its standard input ends
//
// The script ends the program's input once it has seen the window, so the
// window that dies is up for as long as the script takes to find it, however
// busy the machine. Until then that stand-in handles no event at all, so it
// can never answer the script's check that the program is still running: it
// fails that check however late it gets to run again. Its arguments are
// ignored.

#include <QApplication>
#include <QTextStream>
#include <QWidget>

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray mode = qgetenv("SMOKE_STANDIN");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvik 4.08"));
    window.resize(400, 300);
    if (mode == "hidden") {
        // A native window, titled, on the server, never mapped.
        window.winId();
    } else if (mode == "dies") {
        window.show();
        // The event loop never runs: the request to show the window is sent
        // by hand, and what follows waits on the input alone.
        if (auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>())
            xcb_flush(x11->connection());
        char byte;
        ssize_t got;
        do
            got = read(STDIN_FILENO, &byte, 1);
        while (got > 0 || (got < 0 && errno == EINTR));
        // The crash is on purpose: no core file is left for it.
        const rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);
        std::abort();
    } else if (mode == "ok") {
        window.show();
    } else {
        QTextStream(stderr) << "SMOKE_STANDIN must be ok, hidden or dies\n";
        return 2;
    }
    return app.exec();
}
