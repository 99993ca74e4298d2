// Costs that must stay small: composing a wide statement, and appending to a text area that
// already holds thousands of statements.

#include "Application.h"
#include "creature/NPC.h"
#include "frame/Actions.h"
#include "frame/button/EasyButton.h"
#include "item/ITEMS.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "platform/WindowRegistry.h"
#include "sql/StatementTable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int wideColumns = 131;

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
    const QString statement = table.compose([&](const QString& name) { return texts.value(name); });

    Bench& window = WindowRegistry::instance().show<Bench>();
    TextBox& area = window.textBox(u"Text1");
    area.setText(statement.repeated(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        actions::append(area, {statement});
        QCoreApplication::processEvents();
    }
    state.counters["MB"] = double(area.text().toUtf8().size()) / 1e6;
    WindowRegistry::instance().closeAll();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_AppendToTextArea)->Arg(0)->Arg(2000)->Iterations(400)->Unit(benchmark::kMicrosecond);

// Creates the creature editor with all its controls and picture buttons, shows it and closes it.
void BM_OpenCreatureEditor(benchmark::State& state)
{
    application::prepare();
    WindowRegistry& registry = WindowRegistry::instance();
    for (auto _ : state) {
        NPC& editor = registry.show<NPC>();
        QCoreApplication::processEvents();
        editor.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenCreatureEditor)->Unit(benchmark::kMillisecond);

// Opening the item editor with all its controls and picture buttons, then closing it.
void BM_OpenItemEditor(benchmark::State& state)
{
    application::prepare();
    WindowRegistry& registry = WindowRegistry::instance();
    for (auto _ : state) {
        ITEMS& editor = registry.show<ITEMS>();
        QCoreApplication::processEvents();
        editor.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenItemEditor)->Unit(benchmark::kMillisecond);

// "ADD" of the creature editor on a text area that holds range(0) creatures already.
void BM_CreatureAdd(benchmark::State& state)
{
    application::prepare();
    NPC& editor = WindowRegistry::instance().show<NPC>();
    editor.textBox(u"NPCID").setText(u"1"_s);
    editor.add();
    const QString one = editor.textBox(u"Text1").text();
    editor.textBox(u"Text1").setText(one.repeated(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        editor.add();
        QCoreApplication::processEvents();
    }
    state.counters["MB"] = double(editor.textBox(u"Text1").text().toUtf8().size()) / 1e6;
    WindowRegistry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CreatureAdd)->Arg(0)->Arg(2000)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
