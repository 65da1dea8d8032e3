// Timings of the comparison window: start-up, one selection, one ratio-button
// cycle, one Show Advantages, and the process's peak memory. Prints medians
// over repeated runs; it checks nothing and fails only when the window
// cannot be built.
//
//   tarvik_bench [repeats]        (default 30 start-ups; selections sweep
//                                  the whole catalogue twice per side)

#include "app/frmmain.h"
#include "platform/controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double maximum(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Wall times and, beside them, this thread's processor times: on a busy
// machine the wall time also counts the time other processes had the core.
struct Series
{
    std::vector<double> wall, cpu;

    // Runs f once and records how long it took, in milliseconds.
    void time(const std::function<void()> &f)
    {
        const double cpu0 = threadCpuMs();
        QElapsedTimer t;
        t.start();
        f();
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - cpu0);
    }
};

void report(const char *what, const Series &s)
{
    std::printf("%-40s median %8.3f ms  max %8.3f ms  cpu median %8.3f ms  (n=%zu)\n", what,
                median(s.wall), maximum(s.wall), median(s.cpu), s.wall.size());
}

// Lets the window lay out and paint what the last action changed.
void settle(QWidget &window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char *argv[])
{
    const double rssBeforeQt = peakMegabytes();
    QApplication app(argc, argv);
    int repeats = 30;
    if (argc > 1)
        repeats = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());

    std::printf("tarvik_bench: %d start-ups, platform %s\n", repeats,
                qPrintable(QGuiApplication::platformName()));

    // Start-up: the constructor runs the layout, Form_Load with the whole
    // loader chain and both first selections; the window is then ready to
    // show. The first one also pays for what the process loads once (fonts,
    // style, the first pictures).
    Series first, startup;
    for (int i = 0; i < repeats; ++i) {
        std::unique_ptr<frmMain> w;
        (i == 0 ? first : startup).time([&] { w = std::make_unique<frmMain>(QStringLiteral("SPITFIRE9E")); });
        if (!w->aircraft(frmMain::kRecordCount - 1) || w->shownLeft() != 259) {
            std::fprintf(stderr, "tarvik_bench: the window did not start as it should\n");
            return 1;
        }
    }
    report("start-up, first in the process", first);
    report("start-up (construct to ready to show)", startup);

    // Start-up with the first show and paint, as the user sees it.
    Series startupShown;
    for (int i = 0; i < std::max(3, repeats / 3); ++i) {
        startupShown.time([&] {
            frmMain w(QStringLiteral("SPITFIRE9E"));
            w.show();
            settle(w);
        });
    }
    report("start-up, shown and painted", startupShown);

    frmMain w;
    w.show();
    settle(w);
    auto *left = w.findChild<NameList *>(QStringLiteral("cmbNameLeft"));
    auto *right = w.findChild<NameList *>(QStringLiteral("cmbNameRight"));
    auto *altData = w.findChild<QPushButton *>(QStringLiteral("cmdShowAltData"));
    auto *advantages = w.findChild<QPushButton *>(QStringLiteral("cmdShowAdvantages"));
    if (!left || !right || !altData || !advantages) {
        std::fprintf(stderr, "tarvik_bench: a control is missing\n");
        return 1;
    }

    // One selection. Across the whole catalogue, out of list order, each
    // record's picture is decoded anew (the pixmap cache holds only part of
    // the catalogue); among a few records the pictures come from the cache.
    Series selectNew, selectCached, selectPainted;
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (NameList *list : {left, right}) {
            for (int i = 0; i < frmMain::kRecordCount; ++i)
                selectNew.time([&] { list->setListIndex((i * 97 + 13) % frmMain::kRecordCount); });
        }
    }
    for (int i = 0; i < 2 * frmMain::kRecordCount; ++i)
        selectCached.time([&] { (i % 2 ? left : right)->setListIndex((i * 37) % 8 + 140); });
    for (int i = 0; i < frmMain::kRecordCount; ++i) {
        selectPainted.time([&] {
            left->setListIndex((i * 31 + 7) % frmMain::kRecordCount);
            settle(w);
        });
    }
    report("one selection, picture decoded", selectNew);
    report("one selection, picture in the cache", selectCached);
    report("one selection, laid out and painted", selectPainted);

    // One ratio-button cycle: three clicks back to power to weight.
    Series ratio, ratioPainted;
    for (int i = 0; i < 200; ++i) {
        left->setListIndex(i % frmMain::kRecordCount);
        right->setListIndex((i * 7 + 100) % frmMain::kRecordCount);
        ratio.time([&] {
            w.cmdShowAltData_Click();
            w.cmdShowAltData_Click();
            w.cmdShowAltData_Click();
        });
        ratioPainted.time([&] {
            for (int k = 0; k < 3; ++k) {
                altData->click();
                settle(w);
            }
        });
    }
    report("one ratio-button cycle (3 clicks)", ratio);
    report("one ratio-button cycle, painted", ratioPainted);

    // One Show Advantages on a fresh pair of records.
    Series adv, advPainted;
    for (int i = 0; i < 200; ++i) {
        left->setListIndex((i * 11) % frmMain::kRecordCount);
        right->setListIndex((i * 13 + 50) % frmMain::kRecordCount);
        adv.time([&] { w.cmdShowAdvantages_Click(); });
        left->setListIndex((i * 17 + 3) % frmMain::kRecordCount);
        advPainted.time([&] {
            advantages->click();
            settle(w);
        });
    }
    report("one Show Advantages", adv);
    report("one Show Advantages, painted", advPainted);

    std::printf("%-40s %8.1f MB  (before QApplication: %.1f MB)\n", "peak memory (ru_maxrss)",
                peakMegabytes(), rssBeforeQt);
    return 0;
}
