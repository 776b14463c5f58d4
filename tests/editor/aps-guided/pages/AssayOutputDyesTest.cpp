// The assay output page's dye editors in the frame: adding, modifying and removing plain and ABI
// dyes of the page dye list, the locked dyes of the definition, and the Latin-only fields.
#include "AssayOutputRig.h"

#include "editor/managers/apsedit/SDyeTable.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QTemporaryDir>

namespace
{
using namespace AssayOutputRig;

const QString kLatinWarning = QStringLiteral(
    "Input value cannot be empty and cannot contain non-latin characters e.g. äöüÄÖÜ");

class AssayOutputDyesTest : public CAssayOutputTest
{
protected:
    // A set of the definition with dyes of its own master mix ("FAM", ABI "JOE"), shown for
    // editing with the cycler file format.
    void ShowDyes(const QString& cycler)
    {
        WriteRackFormats({QStringLiteral("ABI"), QStringLiteral("X")});
        NewSet(kDyeMix, QStringLiteral("Rack96"), cycler);
        Show(Editing);
    }
    QTableView* Table(const char* name) const { return Child<QTableView>(name); }
    // A click on a row of the table, which selects it.
    void ClickRow(const char* table, int row)
    {
        QTableView* pTable = Table(table);
        const QModelIndex index = pTable->model()->index(row, 1);
        pTable->selectRow(row);
        emit pTable->clicked(index);
    }
    int RowOf(const char* table, const QString& name) const
    {
        const QAbstractItemModel* pModel = Table(table)->model();
        for (int row = 0; row < pModel->rowCount(); ++row) {
            if (pModel->index(row, 1).data().toString() == name)
                return row;
        }
        return -1;
    }
    QStringList Listed() const
    {
        QStringList names;
        const Manager::SDyeTable& table = m_pManager->GetDyeTable();
        for (qsizetype i = 0; i < table.dyes.GetDyes().size(); ++i)
            names << QStringLiteral("%1:%2%3")
                         .arg(table.dyes.GetDyes().at(i).GetName())
                         .arg(table.checked.value(i) ? 'c' : '-')
                         .arg(table.initial.value(i) ? 'e' : '-');
        return names;
    }
    bool Enabled(const char* name) const { return Child<QWidget>(name)->isEnabled(); }
    void Type(const char* field, const QString& text) { Child<CZELLineEdit>(field)->setText(text); }
    void Press(const char* button) { Child<QPushButton>(button)->click(); }
    void TypeABI(const QString& detector, const QString& reporter, const QString& comments = QString())
    {
        Type("txtDetector", detector);
        Type("txtReporter", reporter);
        Type("txtComments", comments);
    }
};

TEST_F(AssayOutputDyesTest, ThePageListsTheDefinitionsDyesLocked)
{
    ShowDyes(QStringLiteral("X"));
    EXPECT_EQ(PageName(), QStringLiteral("PlaneDyePage"));
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--"}));
    EXPECT_EQ(Table("tblDyes")->model()->rowCount(), 1);
    EXPECT_EQ(Table("tblABIDyes")->model()->rowCount(), 1);
    ClickRow("tblDyes", 0);
    EXPECT_FALSE(Enabled("btnRemoveDye"));
    EXPECT_FALSE(Enabled("btnChangeDye"));
    EXPECT_EQ(Child<CZELLineEdit>("txtDyes")->text(), QString());
}

TEST_F(AssayOutputDyesTest, APlainDyeIsAddedUnlessAnEqualDyeIsListed)
{
    ShowDyes(QStringLiteral("X"));
    for (const char* listed : {"FAM", "JOE"}) {
        Type("txtDyes", QLatin1String(listed));
        EXPECT_FALSE(Enabled("btnAddDye")) << listed;
    }
    Type("txtDyes", QStringLiteral("ROX"));
    ASSERT_TRUE(Enabled("btnAddDye"));
    Press("btnAddDye");
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--", "ROX:ce"}));
    EXPECT_EQ(Child<CZELLineEdit>("txtDyes")->text(), QString());
    EXPECT_EQ(Table("tblDyes")->model()->rowCount(), 2);
}

TEST_F(AssayOutputDyesTest, APlainDyeIsModifiedIntoANameNotYetListed)
{
    ShowDyes(QStringLiteral("X"));
    Type("txtDyes", QStringLiteral("ROX"));
    Press("btnAddDye");
    ClickRow("tblDyes", RowOf("tblDyes", QStringLiteral("ROX")));
    EXPECT_EQ(Child<CZELLineEdit>("txtDyes")->text(), QStringLiteral("ROX"));
    EXPECT_FALSE(Enabled("btnChangeDye"));
    EXPECT_TRUE(Enabled("btnRemoveDye"));
    Type("txtDyes", QStringLiteral("Cy5"));
    ASSERT_TRUE(Enabled("btnChangeDye"));
    CMessageBoxRecorder boxes;
    Press("btnChangeDye");
    EXPECT_TRUE(boxes.IsEmpty());
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--", "Cy5:ce"}));

    // Its own name: the name typed before the click stays, Modify is refused.
    Type("txtDyes", QStringLiteral("Cy5"));
    ClickRow("tblDyes", RowOf("tblDyes", QStringLiteral("Cy5")));
    ASSERT_TRUE(Enabled("btnChangeDye"));
    Press("btnChangeDye");
    EXPECT_EQ(boxes.TitlesAndTexts(), QStringList({"Error|Entered dye is already present."}));
    EXPECT_EQ(boxes.Boxes().back().pParent, m_pPage);

    // A blank name.
    boxes.Clear();
    ClickRow("tblDyes", RowOf("tblDyes", QStringLiteral("Cy5")));
    Child<CZELLineEdit>("txtDyes")->clear();
    QMetaObject::invokeMethod(m_pPage, "OnbtnChangeDyeClicked", Q_ARG(bool, false));
    EXPECT_EQ(boxes.TitlesAndTexts(), QStringList({"Error|Dye name can not be blank."}));
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--", "Cy5:ce"}));
}

// The dye of the clicked row goes, and only an editable one: a locked dye's name typed after the
// click does not remove the locked dye.
TEST_F(AssayOutputDyesTest, RemoveTakesTheClickedRowsDyeNeverALockedOne)
{
    ShowDyes(QStringLiteral("X"));
    for (const char* name : {"ROX", "Cy5"}) {
        Type("txtDyes", QLatin1String(name));
        Press("btnAddDye");
    }
    m_pManager->GetDyeTable().checked[3] = false;
    ClickRow("tblDyes", RowOf("tblDyes", QStringLiteral("ROX")));
    Type("txtDyes", QStringLiteral("FAM"));
    CMessageBoxRecorder boxes(QMessageBox::No);
    Press("btnRemoveDye");
    EXPECT_EQ(boxes.Questions(), QStringList({"Remove Selected Item(s)|Do you want to remove the selected item(s)?"}));
    EXPECT_EQ(boxes.Boxes().back().defaultButton, QStringLiteral("No"));
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--", "ROX:ce", "Cy5:-e"}));

    boxes.SetAnswer(QMessageBox::Yes);
    ClickRow("tblDyes", RowOf("tblDyes", QStringLiteral("ROX")));
    Type("txtDyes", QStringLiteral("FAM"));
    Press("btnRemoveDye");
    // The others keep their own flags.
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--", "Cy5:-e"}));
    EXPECT_FALSE(Enabled("btnRemoveDye"));
    EXPECT_EQ(Table("tblDyes")->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(AssayOutputDyesTest, TheABIEditorAddsModifiesAndRemovesABIDyes)
{
    ShowDyes(QStringLiteral("ABI"));
    ASSERT_EQ(PageName(), QStringLiteral("ABIDyePage"));
    // Equal to a listed dye: the detector of a plain dye, or a reporter in use.
    TypeABI(QStringLiteral("FAM"), QStringLiteral("R-FAM"));
    EXPECT_FALSE(Enabled("btnAddABIDye"));
    TypeABI(QStringLiteral("TAMRA"), QStringLiteral("R-JOE"));
    EXPECT_FALSE(Enabled("btnAddABIDye"));
    TypeABI(QStringLiteral("TAMRA"), QStringLiteral("  "));
    EXPECT_FALSE(Enabled("btnAddABIDye"));
    TypeABI(QStringLiteral("TAMRA"), QStringLiteral("R-TAMRA"), QStringLiteral("first"));
    ASSERT_TRUE(Enabled("btnAddABIDye"));
    Press("btnAddABIDye");
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--", "TAMRA:ce"}));
    EXPECT_EQ(Child<CZELLineEdit>("txtDetector")->text(), QString());

    // Only the comments change: the dye keeps its detector and reporter.
    ClickRow("tblABIDyes", 1);
    EXPECT_EQ(Child<CZELLineEdit>("txtReporter")->text(), QStringLiteral("R-TAMRA"));
    EXPECT_FALSE(Enabled("btnAddABIDye"));
    ASSERT_TRUE(Enabled("btnChangeABIDye"));
    Type("txtComments", QStringLiteral("second"));
    CMessageBoxRecorder boxes;
    Press("btnChangeABIDye");
    EXPECT_TRUE(boxes.IsEmpty());
    EXPECT_EQ(Table("tblABIDyes")->model()->index(1, 5).data().toString(), QStringLiteral("second"));

    // Another dye's reporter, and a blank reporter, are refused.
    ClickRow("tblABIDyes", 1);
    Type("txtReporter", QStringLiteral("R-JOE"));
    Press("btnChangeABIDye");
    ClickRow("tblABIDyes", 1);
    Type("txtReporter", QString());
    Press("btnChangeABIDye");
    EXPECT_EQ(boxes.TitlesAndTexts(),
              QStringList({"Error|Entered dye is already present.", "Error|Detector or reporter can not be blank."}));

    // The locked dye of the definition stays; the user's goes.
    ClickRow("tblABIDyes", 0);
    EXPECT_FALSE(Enabled("btnRemoveABIDye"));
    EXPECT_EQ(Child<CZELLineEdit>("txtDetector")->text(), QString());
    boxes.SetAnswer(QMessageBox::Yes);
    ClickRow("tblABIDyes", 1);
    Press("btnRemoveABIDye");
    EXPECT_EQ(Listed(), QStringList({"FAM:--", "JOE:--"}));
}

// Each dye field takes Latin text only: a German umlaut shows its warning button, which explains.
TEST_F(AssayOutputDyesTest, ANonLatinTextInAnyDyeFieldShowsItsWarning)
{
    struct
    {
        const char* field;
        const char* button;
        const char* title;
        bool abi;
    } const fields[] = {{"txtDyes", "btnWarnDyes", "Invalid Dye", false},
                        {"txtDetector", "btnWarnDetector", "Invalid Detector", true},
                        {"txtReporter", "btnWarnReporter", "Invalid Reporter", true},
                        {"txtQuencher", "btnWarnQuencher", "Invalid Quencher", true},
                        {"txtDescription", "btnWarnDescription", "Invalid Description", true},
                        {"txtComments", "btnWarnComments", "Invalid Comments", true},
                        {"txtSequence", "btnWarnSequence", "Invalid Sequence", true}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        ShowDyes(f.abi ? QStringLiteral("ABI") : QStringLiteral("X"));
        if (f.abi)
            TypeABI(QStringLiteral("TAMRA"), QStringLiteral("R-TAMRA"));
        Type(f.field, QStringLiteral("Grün"));
        EXPECT_TRUE(Shown(f.button));
        EXPECT_FALSE(Child<CZELLineEdit>(f.field)->GetValidity());
        EXPECT_FALSE(Enabled(f.abi ? "btnAddABIDye" : "btnAddDye"));
        CMessageBoxRecorder boxes;
        Child<QAbstractButton>(f.button)->click();
        EXPECT_EQ(boxes.TitlesAndTexts(), QStringList({QLatin1String(f.title) + QLatin1Char('|') + kLatinWarning}));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].pParent, m_pRig->widget.get());
        Type(f.field, QStringLiteral("Gruen"));
        EXPECT_FALSE(Shown(f.button));
        EXPECT_TRUE(Child<CZELLineEdit>(f.field)->GetValidity());
    }
}
} // namespace

namespace
{
// A set opened from its file: a dye of the definition ticked and a dye of the user's added are
// changes of the set at once (the frame offers Save), and the history names them.
TEST_F(AssayOutputDyesTest, ADyeTickedOrAddedInAnOpenedSetIsAChangeNamedInTheHistory)
{
    const QTemporaryDir root;
    const QString sets = UseSetFolder(root);
    WriteRackFormats({QStringLiteral("X")});
    NewSet(kDyeMix, QStringLiteral("Rack96"), QStringLiteral("X"));
    m_pManager->SetAuthor(QStringLiteral("Tester"));
    ASSERT_TRUE(m_pManager->SaveAssayParameterSet(true));
    const QString path = QDir(sets).filePath(m_pManager->GetFileName());

    const struct
    {
        const char* edit;
        bool tick; // else: added
        QStringList saved;
    } cases[] = {{"ticked", true, {QStringLiteral("FAM")}}, {"added", false, {QStringLiteral("ROX")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        CProcEvent event;
        ASSERT_TRUE(m_pManager->LoadAssayParameterSet(path, event)) << qPrintable(event.GetLogText(false, 0));
        Show(Editing);
        QCoreApplication::processEvents();
        ASSERT_FALSE(m_pManager->HasChanges()) << qPrintable(m_pManager->GetChangeDescription(false));
        if (c.tick) {
            // The table's check box, as a click sets it.
            QAbstractItemModel* pModel = Table("tblDyes")->model();
            const int row = RowOf("tblDyes", QStringLiteral("FAM"));
            ASSERT_GE(row, 0);
            ASSERT_TRUE(pModel->setData(pModel->index(row, 0), Qt::Checked, Qt::CheckStateRole));
        } else {
            Type("txtDyes", QStringLiteral("ROX"));
            Press("btnAddDye");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_pManager->HasChanges());
        EXPECT_TRUE(m_pManager->HasContentChanges());
        QStringList names;
        for (const CDye& dye : m_pManager->GetEditedAssayParameterSet()->GetDyeList().GetDyes())
            names << dye.GetName();
        EXPECT_EQ(names, c.saved);
        EXPECT_TRUE(m_pManager->GetHistoryText(false).split(QLatin1Char('\n')).contains(QStringLiteral("Dyes")))
            << qPrintable(m_pManager->GetHistoryText(false));
    }
}
} // namespace
