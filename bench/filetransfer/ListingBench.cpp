// Listing a local folder of 2,000 files in the transfer window, with every time column, against
// as baseline a bare QTableWidget filled with the same rows and texts in the same run.

#include "BenchWindow.h"
#include "bench/support/BenchRun.h"

#include "filetransfer/plugin/lists/CTableWidget.h"

#include <QComboBox>
#include <QFile>
#include <QTableWidget>

#include <benchmark/benchmark.h>

using FileTransfer::CTableWidget;

namespace
{
constexpr int kFiles = 2000;

// The window on a local root whose protocol folder holds the files; no carrier.
class CListingWindow
{
public:
    CListingWindow()
    {
        for (int i = 0; i < kFiles; ++i) {
            // Four zero-padded digits keep the names the same length: i = 7 gives run-0007.lua,
            // and the last is run-1999.lua.
            QFile file(m_window.Root() + QStringLiteral("/data/BioScripts/run-%1.lua").arg(i, 4, 10, QLatin1Char('0')));
            // The first failure stops the later opens, since m_bReady stays false and &&
            // short-circuits.
            m_bReady = m_bReady && file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        }
        for (const char* column : {"ShowCreated", "ShowModified", "ShowRead"})
            m_window.Plugin().SetOption(QLatin1String(column), true);
        Window().OnRefreshAll();
        auto* pTypes = Window().findChild<QComboBox*>(QStringLiteral("m_pFileType"));
        // A missing combo box and a missing entry both give -1, so one test covers both, and
        // pTypes is not null wherever protocol is 0 or more.
        const int protocol = pTypes ? pTypes->findText(QStringLiteral("Protocol")) : -1;
        m_bReady = m_bReady && protocol >= 0;
        if (m_bReady)
            pTypes->setCurrentIndex(protocol);
    }

    bool IsReady() const { return m_bReady; }
    CMainWindow& Window() { return m_window.Window(); }
    CTableWidget& LocalList() { return *Window().findChild<CTableWidget*>(QStringLiteral("m_pListLocal")); }

private:
    CBenchWindow m_window;
    bool m_bReady = true;
};

void BM_WindowListsFolder(benchmark::State& state)
{
    // Built before the loop, so that creating the files is not timed.
    CListingWindow window;
    if (!window.IsReady()) {
        state.SkipWithError("the window could not be set up");
        // SkipWithError only marks the run as failed; without the return the body would go on.
        return;
    }
    for (auto _ : state) {
        window.Window().UpdateLists(window.Window().GetCurrentFileType(), window.Window().GetCurrentCarrierType());
        if (window.LocalList().rowCount() != kFiles)
            state.SkipWithError("the list is not complete");
    }
    // Ten passes count as 20,000 items, which makes the rate one of files, not of refreshes.
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_BareTableWidget(benchmark::State& state)
{
    // The rows the window shows: mark, number, name, size and three times.
    CListingWindow window;
    if (!window.IsReady()) {
        state.SkipWithError("the window could not be set up");
        return;
    }
    // Fills the list once, untimed, so that its texts can be copied below.
    window.Window().UpdateLists(window.Window().GetCurrentFileType(), window.Window().GetCurrentCarrierType());
    const CTableWidget& shown = window.LocalList();
    QList<QStringList> rows;
    for (int row = 0; row < shown.rowCount(); ++row) {
        QStringList texts;
        // A cell without an item gives an empty text, so each row keeps its full number of
        // columns.
        for (int column = 0; column < shown.columnCount(); ++column)
            texts << (shown.item(row, column) ? shown.item(row, column)->text() : QString());
        rows << texts;
    }
    // Declared before the table so that it is destroyed after it; the other way round, the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    QTableWidget table(&parent);
    table.setGeometry(0, 0, 500, 500);
    table.setColumnCount(shown.columnCount());
    // Shown once the table is its child, because a child added to a visible parent stays hidden.
    parent.show();
    for (auto _ : state) {
        // Deletes the items of the pass before; otherwise the second pass would end with 4,000
        // rows and fail the check.
        table.setRowCount(0);
        for (const QStringList& texts : rows) {
            const int row = table.rowCount();
            table.insertRow(row);
            for (int column = 0; column < texts.size(); ++column)
                table.setItem(row, column, new QTableWidgetItem(texts.at(column)));
        }
        // Part of the timed work, as it measures the cells' contents.
        table.resizeColumnsToContents();
        if (table.rowCount() != kFiles)
            state.SkipWithError("the table is not complete");
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
} // namespace

BENCHMARK(BM_BareTableWidget)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_WindowListsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(1.0));
