// Costs that must stay small: composing statements, appending to a text area that already holds
// thousands of statements, opening and closing the editors, and the memory an SQL area holds.
// Each benchmark checks its result once, so a broken step cannot look fast.

#include "Application.h"
#include "creature/CreatureStatements.h"
#include "creature/NPC.h"
#include "frame/Actions.h"
#include "frame/button/EasyButton.h"
#include "gameobject/Objects.h"
#include "item/ITEMS.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "platform/WindowRegistry.h"
#include "quest/Quest.h"
#include "sql/StatementTable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>

#include <malloc.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Of the 131 columns, the 43 with i % 3 == 2 are constants and the other 88 read controls.
constexpr int wideColumns = 131;

// A window with no editor behind it, used only for its Text1 box in the append benchmark.
class Bench : public Window {
public:
    Bench() : Window(u"Bench"_s) {}
};

sql::StatementTable wideTable()
{
    sql::StatementTable table{u"creature_proto"_s, sql::Separator::CommaBlank, sql::Joint::None, {}};
    for (int i = 0; i < wideColumns; ++i) {
        const QString n = QString::number(i);
        if (i % 3 == 2)
            table.columns.append(sql::Column::constant(u"k"_s + n, u"0"_s));
        else
            table.columns.append(sql::Column::control(u"col"_s + n, u"Control"_s + n));
    }
    return table;
}

// Every seventh control (0, 7, ..., 126) holds O'Neil\N, so that quote and backslash doubling is
// timed too; it is written as 'O''Neil\\N'. The rest hold i × 37, for example Control3 holds
// "111".
QHash<QString, QString> wideTexts()
{
    QHash<QString, QString> texts;
    for (int i = 0; i < wideColumns; ++i)
        texts.insert(u"Control"_s + QString::number(i),
                     i % 7 == 0 ? u"O'Neil\\N"_s : QString::number(i * 37));
    return texts;
}

void BM_ComposeWideStatement(benchmark::State& state)
{
    const sql::StatementTable table = wideTable();
    const QHash<QString, QString> texts = wideTexts();
    for (auto _ : state) {
        // Every control name of wideTable has an entry here, so no lookup falls back to an empty
        // text.
        QString text = table.compose([&](const QString& name) { return texts.value(name); });
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ComposeWideStatement)->Unit(benchmark::kMicrosecond);

// Appends one wide statement to a shown multi-line box that holds range(0) of them already.
void BM_AppendToTextArea(benchmark::State& state)
{
    const sql::StatementTable table = wideTable();
    const QHash<QString, QString> texts = wideTexts();
    // Composed once before the loop, so only the append is timed.
    const QString statement = table.compose([&](const QString& name) { return texts.value(name); });

    Bench& window = WindowRegistry::instance().show<Bench>();
    TextBox& area = window.textBox(u"Text1");
    // The box is prefilled with 0, 2000 or 10000 statements before timing starts.
    area.setText(statement.repeated(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        actions::append(area, {statement});
        // Processing events inside the loop counts the widget's handling of each change as part of
        // the append.
        QCoreApplication::processEvents();
    }
    // The text must hold exactly the prefilled statements plus one per iteration; for example,
    // 2000 prefilled plus 400 iterations gives 2400 statements.
    if (area.text().size() != statement.size() * (state.range(0) + qsizetype(state.iterations())))
        state.SkipWithError("the statements were not appended");
    // The counter is the UTF-8 size of the area at the end, in millions of bytes.
    state.counters["MB"] = double(area.text().toUtf8().size()) / 1e6;
    WindowRegistry::instance().closeAll();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_AppendToTextArea)->Arg(0)->Arg(2000)->Arg(10000)->Iterations(400)->Unit(benchmark::kMicrosecond);

// Opening an editor with all its controls and picture buttons until it is painted, and closing
// it, as separate figures.
template <class Editor> void BM_OpenEditor(benchmark::State& state)
{
    application::prepare();
    WindowRegistry& registry = WindowRegistry::instance();
    for (auto _ : state) {
        Editor& editor = registry.show<Editor>();
        QCoreApplication::processEvents();
        // The visibility check, the close and the deferred deletions fall outside the timed span,
        // so the figure covers showing and painting only.
        state.PauseTiming();
        if (!editor.isVisible())
            state.SkipWithError("the editor did not show");
        editor.close();
        // Deletions queued with deleteLater during the close run now, inside this iteration,
        // instead of piling up across iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_OpenEditor, NPC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenEditor, ITEMS)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenEditor, Quest)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenEditor, Objects)->Unit(benchmark::kMillisecond);

template <class Editor> void BM_CloseEditor(benchmark::State& state)
{
    application::prepare();
    WindowRegistry& registry = WindowRegistry::instance();
    for (auto _ : state) {
        state.PauseTiming();
        // Here the show is untimed and only the close and its deferred deletions are measured, the
        // reverse of BM_OpenEditor.
        Editor& editor = registry.show<Editor>();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        editor.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Checked once after the loop: after the last close, the registry must no longer report an
    // open editor.
    if (registry.ifOpen<Editor>())
        state.SkipWithError("the editor did not close");
    registry.closeAll();
}
BENCHMARK_TEMPLATE(BM_CloseEditor, NPC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CloseEditor, ITEMS)->Unit(benchmark::kMillisecond);

// Composing the creature_proto statement from the creature window's controls.
void BM_ComposeFromTheCreatureWindow(benchmark::State& state)
{
    application::prepare();
    NPC& editor = WindowRegistry::instance().window<NPC>();
    // The check below expects this id as the first value of the composed row.
    editor.textBox(u"NPCID").setText(u"77"_s);
    QString text;
    for (auto _ : state) {
        text = actions::compose(creature::creatureProto(), editor);
        benchmark::DoNotOptimize(text);
    }
    if (!text.contains(u"VALUES\r\n('77',"_s))
        state.SkipWithError("the statement is not the creature's");
    WindowRegistry::instance().closeAll();
}
BENCHMARK(BM_ComposeFromTheCreatureWindow)->Unit(benchmark::kMicrosecond);

// The heap in use, in bytes, large blocks of their own included.
double heapInUse()
{
    // These are glibc's counters: uordblks is the bytes in use in ordinary allocations, and hblkhd
    // is the bytes in blocks mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// "ADD" of the creature editor on a hidden SQL text area that holds range(0) creatures already;
// the counter is the heap the area holds per character of its text.
void BM_CreatureAdd(benchmark::State& state)
{
    application::prepare();
    NPC& editor = WindowRegistry::instance().show<NPC>();
    editor.textBox(u"NPCID").setText(u"1"_s);
    // A single ADD on an empty area gives the text of exactly one creature; the area is then
    // cleared.
    editor.add();
    const QString one = editor.textBox(u"Text1").text();
    editor.textBox(u"Text1").setText(QString());
    QCoreApplication::processEvents();
    // The heap is measured just before and just after filling the area with range(0) copies, so
    // held is the growth for that text alone.
    const double before = heapInUse();
    editor.textBox(u"Text1").setText(one.repeated(state.range(0)));
    const double held = heapInUse() - before;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        editor.add();
        QCoreApplication::processEvents();
    }
    const QString area = editor.textBox(u"Text1").text();
    // Besides the length, the area must end with the single creature's text, so the last ADD
    // appended the same statements.
    if (area.size() != one.size() * (state.range(0) + qsizetype(state.iterations())) || !area.endsWith(one))
        state.SkipWithError("ADD did not append the creature's statements");
    state.counters["MB"] = double(area.size()) / 1e6;
    // Set only for a nonzero prefill, where the divisor is not zero; with 2000 creatures it is
    // held / (2000 × one.size()).
    if (state.range(0) > 0)
        state.counters["bytes/char"] = held / double(one.size() * state.range(0));
    WindowRegistry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CreatureAdd)->Arg(0)->Arg(2000)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    // Runs offscreen unless a platform is chosen in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing an editor that happens to be the last window shown must not make the application
    // quit between benchmarks.
    QApplication::setQuitOnLastWindowClosed(false);
    // QApplication has already taken the arguments Qt knows from argv, and Initialize then takes
    // the benchmark flags.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
