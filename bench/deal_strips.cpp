// Deals a whole 90-ball game (10,000 strips of six tickets) in this process, several times, and prints the
// processor time of each way the program deals them: every strip as the pages take them, and every strip
// passed over as the way to a late one (what checking a ticket of strip 10,000 does).
//
// Usage: deal_strips [RUNS]    (default 15; prints the median and the fastest run)

#include "cards/GameKind.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The processor time of `deal` on a fresh dealer of a 90-ball game, over `runs` runs, sorted.
template <typename Deal>
QList<double> measure(int runs, Deal deal)
{
    GameSetup setup;
    setup.kind = GameKindId::Numbers90;
    setup.perPage = 1;
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMs();
        const std::unique_ptr<SheetDealer> dealer = kindOf(setup).dealer(QStringLiteral("BENCH9"), setup);
        for (int strip = 1; strip <= LastGameSheet; ++strip)
            deal(*dealer);
        times << cpuMs() - start;
    }
    std::sort(times.begin(), times.end());
    return times;
}

void report(const char *what, const QList<double> &times)
{
    std::printf("%-44s %10.1f %10.1f\n", what, times[times.size() / 2], times.front());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    std::printf("%-44s %10s %10s\n", "10,000 strips of a game", "median ms", "fastest ms");
    report("dealt as tickets (nextSheet)", measure(runs, [](SheetDealer &dealer) { dealer.nextSheet(); }));
    report("passed over (skipSheet)", measure(runs, [](SheetDealer &dealer) { dealer.skipSheet(); }));
    return 0;
}
