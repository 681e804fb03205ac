// Speed of the editor's main operations, each beside the floor it is judged
// against. Run: build/bench/ovik_bench (needs no display).
#include "adventurefile.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "ovikmain.h"
#include "radiogroup.h"
#include "sampleadventure.h"
#include "savechecks.h"
#include "toolcommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<TAdventure> sample()
{
    auto adventure = std::make_unique<TAdventure>();
    makeSampleAdventure(*adventure);
    // Every level in use, with varied cells, so each shown level differs from the last.
    adventure->LastLevelIndex = 99;
    for (int n = 1; n <= LevelCount; ++n) {
        TLevel &level = levelAt(*adventure, n);
        level = levelAt(*adventure, (n - 1) % 3 + 1);
        level.LevelType = quint8(n % 2);
        for (int c = 1; c <= 30; ++c)
            for (int r = 1; r <= 30; ++r)
                cellAt(level, c, r).Code = quint8((c * n + r) % 20);
    }
    return adventure;
}

QString sampleFile()
{
    static const QString path = [] {
        const QString file = workDir().filePath("bench.zdv");
        SaveAdventureFile(file, *sample());
        return file;
    }();
    return path;
}

TOvikMain &window()
{
    static TOvikMain *main = [] {
        auto *w = new TOvikMain;
        w->show();
        w->BtnNewClick();
        std::memcpy(&w->adventure(), sample().get(), sizeof(TAdventure));
        w->PageControl->setCurrentIndex(2);
        return w;
    }();
    return *main;
}

void BM_LoadAdventureFile(benchmark::State &state)
{
    auto adventure = std::make_unique<TAdventure>();
    const QString path = sampleFile();
    for (auto _ : state) {
        const FileResult result = LoadAdventureFile(path, *adventure);
        benchmark::DoNotOptimize(result.ok);
    }
}
BENCHMARK(BM_LoadAdventureFile);

void BM_Floor_PlainRead(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(sampleFile());
    std::vector<char> buffer(AdventureRecordSize);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}
BENCHMARK(BM_Floor_PlainRead);

void BM_ShowLevel(benchmark::State &state)
{
    TOvikMain &w = window();
    int n = 0;
    for (auto _ : state) {
        w.CurrentLevel = quint8(n);
        w.ShowLevel(quint8(n + 1));
        n = (n + 1) % LevelCount;
    }
}
BENCHMARK(BM_ShowLevel);

void BM_RedrawGrid(benchmark::State &state)
{
    auto adventure = sample();
    QImage picture = emptyGridPicture();
    int n = 1;
    for (auto _ : state) {
        RedrawGrid(picture, levelAt(*adventure, n));
        n = n % LevelCount + 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawGrid);

void BM_Floor_FillImage(benchmark::State &state)
{
    QImage picture = emptyGridPicture();
    quint32 color = 0xFF000000;
    for (auto _ : state) {
        picture.fill(color++);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_FillImage);

void stroke(benchmark::State &state, bool brush)
{
    TOvikMain &w = window();
    (brush ? w.BtnBrush : w.BtnPencil)->setChecked(true);
    w.RGDrawCube->setItemIndex(1); // Breakable: the costliest item (random variants)
    int i = 0;
    for (auto _ : state) {
        const QPointF pos(16 * (i % 30) + 8, 16 * ((i / 30) % 30) + 8);
        QMouseEvent event(QEvent::MouseMove, pos, w.gridImage()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w.gridImage(), &event);
        ++i;
    }
    w.BtnPencil->setChecked(true);
}

void BM_PencilStroke(benchmark::State &state) { stroke(state, false); }
BENCHMARK(BM_PencilStroke);
void BM_BrushStroke(benchmark::State &state) { stroke(state, true); }
BENCHMARK(BM_BrushStroke);

void BM_SaveAdventureFile(benchmark::State &state)
{
    auto adventure = sample();
    const QString path = workDir().filePath("save.zdv");
    for (auto _ : state) {
        const FileResult result = SaveAdventureFile(path, *adventure);
        benchmark::DoNotOptimize(result.ok);
    }
}
BENCHMARK(BM_SaveAdventureFile);

void BM_Floor_WriteAndRename(benchmark::State &state)
{
    auto adventure = sample();
    const QByteArray path = QFile::encodeName(workDir().filePath("plain.zdv"));
    const QByteArray temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, adventure.get(), AdventureRecordSize));
        ::close(fd);
        ::rename(temporary.constData(), path.constData());
    }
}
BENCHMARK(BM_Floor_WriteAndRename);

// The same with the flush to disk that a safe save makes before it replaces the old file.
void BM_Floor_WriteSyncAndRename(benchmark::State &state)
{
    auto adventure = sample();
    const QByteArray path = QFile::encodeName(workDir().filePath("synced.zdv"));
    const QByteArray temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, adventure.get(), AdventureRecordSize));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.constData(), path.constData());
    }
}
BENCHMARK(BM_Floor_WriteSyncAndRename);

void BM_ToolCheck1000Files(benchmark::State &state)
{
    const QString folder = workDir().filePath("pack");
    QDir().mkpath(folder);
    QStringList arguments{"ovik-tool", "check"};
    auto adventure = sample();
    for (int i = 0; i < 1000; ++i) {
        const QString file = QStringLiteral("%1/%2.zdv").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
        SaveAdventureFile(file, *adventure);
        arguments << file;
    }
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        benchmark::DoNotOptimize(runTool(arguments, {o, e}));
    }
    state.counters["files_per_second"] =
        benchmark::Counter(double(state.iterations()) * 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ToolCheck1000Files)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
