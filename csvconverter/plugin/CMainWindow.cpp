/*
 * Lets the user pick a folder, a format and a file type, lists the matching files and converts the
 * selected ones. The format box decides what the type box offers, and the type decides which
 * converter MakeConverter builds; UpdateList uses that converter to filter the folder, ConvertFile
 * to convert. The chosen format and type are kept nowhere else: they are worked out from the texts
 * shown in the boxes. The format box must therefore be filled before the type box, and both before
 * the files are listed.
 */
#include "CMainWindow.h"
#include "ui_CMainWindow.h"

#include "CsvConverterOptions.h"
#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CFooterButton.h"
#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "ZELGUIControls/CZELTableCtrl.h"
#include "console/contract/IOption.h"
#include "core/procevent/CProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/converters/CCsvConcentrationDataConverter.h"
#include "csvconverter/converters/CCsvRackFileConverter.h"
#include "csvconverter/converters/CCsvWorklistConverter.h"
#include "csvconverter/objects/CPlate.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/widgets/CProgressDlg.h"
#include "filetransfer/widgets/CSizeWidgetItem.h"
#include "filetransfer/widgets/FileListSorting.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CSafeSaveFile.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>

namespace CsvConverter
{
// Static, so the windows of this class share it; the constructor passes it to the base class and
// takes the header's first sort order from it.
FileListSorting::SSortState CMainWindow::s_sort;

namespace
{
// A date column's cell: the system locale's text, ordered by the time itself.
QTableWidgetItem* TimeItem(const QDateTime& time)
{
    const QString text = time.isValid() ? QLocale::system().toString(time, QLocale::ShortFormat) : QString();
    // An invalid time gets an empty text and the key 0, which is the start of 1970, so it sorts
    // ahead of later times.
    return new CSizeWidgetItem(text, time.isValid() ? time.toMSecsSinceEpoch() : 0);
}
}

CMainWindow::CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent,
                         IPluginManager* pPluginManager)
    : CFileListWindow(pPluginOptions, s_sort, pParent)
    , m_pUi(std::make_unique<Ui::CMainWindowClass>())
    , m_pConsoleOptions(pConsoleOptions)
    , m_pPluginManager(pPluginManager)
{
    // Creates the widgets, so it must come before everything that reaches through m_pUi.
    m_pUi->setupUi(this);
    // The list's grey ground, over the table's own palette.
    QPalette listPalette = m_pUi->m_pList->palette();
    // The inactive group is set too, so that the list keeps its colour when the window loses the
    // focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        listPalette.setColor(group, QPalette::Base, QColor(222, 222, 222));
    listPalette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 233, 216));
    m_pUi->m_pList->setPalette(listPalette);
    FileListSorting::SetSorting(m_pUi->m_pList, true);
    // The list starts in ascending order (a header's own default is descending).
    m_pUi->m_pList->horizontalHeader()->setSortIndicator(1, s_sort.order);
    AttachList(m_pUi->m_pList);
    m_pUi->grpInfoBox->SetVerticalTextSpacingDepth(37);
    InitInfoText();
    // The local work list folder, where the CSV files are kept, until the user browses elsewhere.
    SetFolderField(m_pUi->m_pDir, m_pPluginManager, FileTransferOptions::WORKLIST);
    // The formats come first, because the file types are derived from the format text then shown.
    UpdateFileFormatsAccordingToOptions();
    UpdateFileTypesAccordingToFormat();
    QMetaObject::connectSlotsByName(this);
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::InitInfoText()
{
    // The whole text is a single translation key, so changing a word here detaches the existing
    // translations.
    m_pUi->grpInfoBox->setHtml(
        tr("<html><b>\"CSV Conversion\" Tool</b><br>1. Browse to directory where rack or work list files are saved.<br>"
           "2. Select file format of files to be converted (original files).<br>3. If file format is .csv format, "
           "select file type.<br>4. Files are displayed.<br>5. Select file.<br>6. Press \"Convert to Ondrivo\" (can "
           "be used by Ondrivo) for rack files and work list files that are to be used by Ondrivo.<br>Press "
           "\"Convert to .csv\" to convert rack files retrieved from the Ondrivo to csv format. This format can be "
           "opened by Microsoft Windows programs such as Excel.<br></html>"));
}

// Without plugin options, or for an option that is not set, the result is an empty string.
QString CMainWindow::Option(const char* name) const
{
    return PluginOptions() ? PluginOptions()->GetOption(QLatin1String(name)).toString() : QString();
}

// The result is both the label in the box and the key by which GetCurrentFormat recognises the
// format. With the extension "csv", the CSV entry reads "CSV format (*.csv)" in the untranslated
// program.
QString CMainWindow::FormatEntry(int format) const
{
    QString name;
    QString extension;
    if (format == CCsvConverter::FormatOndrivo) {
        name = tr("Ondrivo format");
        extension = QStringLiteral("xml");
    } else if (format == CCsvConverter::FormatCsv) {
        name = tr("CSV format");
        extension = Option(CsvConverterOptions::kFileExtension);
    }
    // The form of arg with two arguments fills both places in one pass, so a percent sign in the
    // name is not taken for a place marker.
    return QStringLiteral("%1 (*.%2)").arg(name, extension);
}

// The order carries meaning: GetCurrentFileType turns the position into the type number. A new
// entry must go to the place that matches its number.
QStringList CMainWindow::FileTypeEntries(int format) const
{
    if (format == CCsvConverter::FormatOndrivo)
        return {tr("Rack files")};
    if (format == CCsvConverter::FormatCsv)
        return {tr("Rack files"), tr("Work list"), tr("Concentration data")};
    return {};
}

// Rebuilds both labels and compares them with the text shown. If the extension option has changed
// and the box has not been refilled, the old CSV label matches nothing and the result is
// FormatNone; OptionsChanged refills it for this reason.
int CMainWindow::GetCurrentFormat() const
{
    const QString current = m_pUi->m_pFileFormat->currentText();
    for (int format : {CCsvConverter::FormatOndrivo, CCsvConverter::FormatCsv}) {
        if (current == FormatEntry(format))
            return format;
    }
    return CCsvConverter::FormatNone;
}

// "Work list" is at index 1 and gives 2. A text that is not found gives -1 + 1 = 0, for which
// MakeConverter builds no converter.
int CMainWindow::GetCurrentFileType() const
{
    // The entries are the types 1, 2 and 3 in order.
    return int(FileTypeEntries(GetCurrentFormat()).indexOf(m_pUi->m_pFileTypes->currentText())) + 1;
}

// Selects the first entry and disables a box that offers no choice. Setting the index from code
// does not emit activated, so the slots below do not run and the caller has to refresh the list
// itself.
void CMainWindow::UpdateComboBox(QComboBox* pComboBox, const QStringList& entries)
{
    pComboBox->clear();
    pComboBox->addItems(entries);
    pComboBox->setEnabled(entries.size() > 1);
    pComboBox->setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

void CMainWindow::UpdateFileFormatsAccordingToOptions()
{
    UpdateComboBox(m_pUi->m_pFileFormat,
                   {FormatEntry(CCsvConverter::FormatCsv), FormatEntry(CCsvConverter::FormatOndrivo)});
}

void CMainWindow::UpdateFileTypesAccordingToFormat()
{
    UpdateComboBox(m_pUi->m_pFileTypes, FileTypeEntries(GetCurrentFormat()));
}

void CMainWindow::OptionsChanged()
{
    // The extension may have changed: the format list is made anew (CSV first);
    // the file type chosen stays where the CSV format offers it.
    const QString fileType = m_pUi->m_pFileTypes->currentText();
    UpdateFileFormatsAccordingToOptions();
    UpdateFileTypesAccordingToFormat();
    const int index = m_pUi->m_pFileTypes->findText(fileType);
    // If the text is not found, the first entry chosen by UpdateComboBox stays. "Work list" is
    // found at index 1 and chosen again.
    if (index >= 0)
        m_pUi->m_pFileTypes->setCurrentIndex(index);
    RefreshAll();
}

void CMainWindow::AfterRefresh()
{
    UpdateButtonStates();
}

// Each optional column is tied to an option name; UpdateList asks ColumnOf with the same names to
// find where to put its cells.
CFileListWindow::SHeader CMainWindow::Header() const
{
    SHeader header;
    header.fixedLabels = QStringList{tr("#"), tr("File Name"), tr("Size")};
    header.optional = {{CsvConverterOptions::kShowCreated, tr("Created"), 150},
                       {CsvConverterOptions::kShowModified, tr("Modified"), 150},
                       {CsvConverterOptions::kShowRead, tr("Read"), 150},
                       {CsvConverterOptions::kShowStatus, tr("Status"), 80}};
    header.layout.numberWidth = 25;
    header.layout.allInteractive = false;
    header.layout.fitBeforeWidths = true;
    header.layout.stretchLast = false;
    return header;
}

// Empties the table and fills it again from the folder, keeping only files that the converter of
// the chosen type accepts.
void CMainWindow::UpdateList()
{
    CMethodTrace trace(*this, "CMainWindow::UpdateList");
    CZELTableCtrl* pList = List();
    pList->clearSelection();
    pList->setRowCount(0);

    const int format = GetCurrentFormat();
    const int fileType = GetCurrentFileType();
    // The option applies to CSV only. FormatNone also gets "xml" here, but no files are listed for
    // it.
    const QString extension = format == CCsvConverter::FormatCsv ? Option(CsvConverterOptions::kFileExtension)
                                                                 : QStringLiteral("xml");
    const QList<SListedFile> files = format == CCsvConverter::FormatNone
                                         ? QList<SListedFile>()
                                         : ListFiles(m_pUi->m_pDir->text(), {QStringLiteral("*.") + extension});

    const int createdColumn = ColumnOf(CsvConverterOptions::kShowCreated);
    const int modifiedColumn = ColumnOf(CsvConverterOptions::kShowModified);
    const int readColumn = ColumnOf(CsvConverterOptions::kShowRead);
    const int statusColumn = ColumnOf(CsvConverterOptions::kShowStatus);

    const bool sorting = pList->isSortingEnabled();
    // Sorting must be off during the filling. Otherwise the table could move a row as soon as its
    // sorting cell is set, and the remaining cells would land in another row. The earlier state is
    // handed to FinishList at the end.
    FileListSorting::SetSorting(pList, false);
    CProgressDlg progress(this, tr("Updating filelist."), 0, int(files.size()));
    int ignored = 0;
    for (int i = 0; i < files.size(); ++i) {
        progress.setValue(i);
        if (progress.wasCanceled())
            break;
        const SListedFile& file = files.at(i);
        CProcEvent event;
        // The event is dropped: a file that fails the check is only counted as ignored and raises
        // no message.
        if (!IsFileOfType(file.path, fileType, event)) {
            ++ignored;
            continue;
        }
        const int row = AppendRow();
        PlaceFileCells(row, file, QStringLiteral("%1 KB"), true);
        // Column 0 holds "#", so an optional column that is shown has an index above 0. The same
        // test guards the three columns below.
        if (createdColumn > 0)
            PlaceCell(row, createdColumn, TimeItem(file.created), Qt::AlignHCenter, true);
        if (modifiedColumn > 0)
            PlaceCell(row, modifiedColumn, TimeItem(file.modified), Qt::AlignHCenter, true);
        if (readColumn > 0)
            PlaceCell(row, readColumn, TimeItem(file.read), Qt::AlignHCenter, true);
        if (statusColumn > 0)
            PlaceCell(row, statusColumn, new QTableWidgetItem(tr("unknown")), Qt::AlignHCenter, true);
    }
    progress.setValue(int(files.size()));

    m_pUi->m_pInfo->setText(tr("%1 file(s) found, %2 file(s) ignored.").arg(files.size() - ignored).arg(ignored));
    FinishList(sorting);
    GetTracer().Debug("%d file(s) listed in %s, %d ignored", int(files.size()) - ignored,
                      CKTracer::Printable(QDir(m_pUi->m_pDir->text()).path()).constData(), ignored);
}

// The format gives the direction, so at most one of the two buttons is enabled; with FormatNone or
// without a selected row both are off.
void CMainWindow::UpdateButtonStates()
{
    const bool selected = List()->selectionModel() && !List()->selectionModel()->selectedRows().isEmpty();
    const int format = GetCurrentFormat();
    m_pUi->m_pConvertToCsv->setEnabled(format == CCsvConverter::FormatOndrivo && selected);
    m_pUi->m_pConvertFromCsv->setEnabled(format == CCsvConverter::FormatCsv && selected);
}

// This slot and those below are connected by name, as on_, the object's name and the signal.
// Renaming a widget or a method breaks the connection without a compile error.
void CMainWindow::on_m_pList_itemSelectionChanged()
{
    UpdateButtonStates();
}

void CMainWindow::on_m_pFileFormat_activated(int)
{
    // Must precede the refresh, because the listing reads the type box, which still holds the
    // entries of the previous format.
    UpdateFileTypesAccordingToFormat();
    RefreshAll();
}

void CMainWindow::on_m_pFileTypes_activated(int)
{
    RefreshAll();
}

QString CMainWindow::WorkListFolder() const
{
    return TransferFolder(m_pPluginManager, FileTransferOptions::WORKLIST);
}

// Until the user has picked a folder, browsing starts at the work list folder, if there is one;
// after that it starts at the folder shown in the field.
QString CMainWindow::BrowseStartFolder() const
{
    if (!m_bFolderChosen) {
        const QString workLists = WorkListFolder();
        if (!workLists.isEmpty())
            return workLists;
    }
    return m_pUi->m_pDir->text();
}

void CMainWindow::on_m_pBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Browse Directory"), BrowseStartFolder(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and folder and list stay as they are.
    if (folder.isEmpty())
        return;
    m_bFolderChosen = true;
    // The field must be set before UpdateList, which takes the folder from it.
    m_pUi->m_pDir->setText(QDir::toNativeSeparators(folder));
    UpdateList();
}

// Both buttons run the same code, since ConvertFile takes the direction from the current format.
void CMainWindow::on_m_pConvertToCsv_clicked()
{
    ConvertSelectedFiles();
}

void CMainWindow::on_m_pConvertFromCsv_clicked()
{
    ConvertSelectedFiles();
}

// Column 1 is the file name. The names are copied out, so the loop over them does not depend on
// the table's rows.
QStringList CMainWindow::GetSelectedFiles() const
{
    QStringList names;
    for (const QModelIndex& index : List()->selectionModel()->selectedRows(1))
        names.append(index.data().toString());
    return names;
}

// Builds a new converter on each call, so a setting made for one file, such as the consent to an
// unverified rack, does not reach the next. An unknown type gives null, which callers must check.
std::unique_ptr<CCsvConverter> CMainWindow::MakeConverter(int fileType) const
{
    std::unique_ptr<CCsvConverter> converter;
    switch (fileType) {
    case CCsvConverter::FileTypeRack: converter = std::make_unique<CCsvRackFileConverter>(); break;
    case CCsvConverter::FileTypeWorklist: converter = std::make_unique<CCsvWorklistConverter>(); break;
    case CCsvConverter::FileTypeConcentrationData:
        converter = std::make_unique<CCsvConcentrationDataConverter>();
        break;
    default: return converter;
    }
    SetupCsvConverter(*converter);
    return converter;
}

// Adds to MakeConverter the error event that names the type, for the path where the user is to see
// a message.
std::unique_ptr<CCsvConverter> CMainWindow::GetCsvConverter(IProcEvent& event) const
{
    const int fileType = GetCurrentFileType();
    std::unique_ptr<CCsvConverter> converter = MakeConverter(fileType);
    if (!converter)
        event.Set(CsvConverterCodes::NO_CONVERTER, ERROR, fileType);
    return converter;
}

// The options are read for every new converter, so a changed extension or delimiter applies from
// the next file on.
void CMainWindow::SetupCsvConverter(CCsvConverter& converter) const
{
    converter.SetCsvFileExtension(Option(CsvConverterOptions::kFileExtension));
    converter.SetFieldDelimiter(CsvConverterOptions::DelimiterOf(
        PluginOptions()->GetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter))));
}

bool CMainWindow::IsFileOfType(const QString& path, int fileType, IProcEvent& event)
{
    const std::unique_ptr<CCsvConverter> converter = MakeConverter(fileType);
    if (!converter)
        return false;
    int found = CCsvConverter::FileTypeNone;
    // The extension cannot tell the three CSV types apart, so the converter examines the file. The
    // comparison stands on the right because found is filled by the call on the left.
    return converter->CheckFileType(path, GetCurrentFormat(), found, event) && found == fileType;
}

// Converts one file after asking the questions it needs. False with an empty event means that the
// user declined, false with a code means an error; ConvertSelectedFiles relies on this difference.
bool CMainWindow::ConvertFile(const QString& fileName, IProcEvent& event)
{
    const QString path = QDir(m_pUi->m_pDir->text()).absoluteFilePath(fileName);
    const int format = GetCurrentFormat();
    std::unique_ptr<CCsvConverter> converter = GetCsvConverter(event);
    if (!converter)
        return false;
    QString outputPath;
    // Comes before the questions, so the user is not asked about a file for which no output path
    // can be formed.
    if (!converter->GetOutputFilePath(path, format, outputPath, event))
        return false;

    // A rack that no valid signature vouches for is converted only when the user says so.
    if (auto* rackConverter = dynamic_cast<CCsvRackFileConverter*>(converter.get());
        rackConverter && format == CCsvConverter::FormatOndrivo) {
        // Any state other than invalid or missing passes without a question.
        const int state = rackConverter->GetFileSignatureState(path);
        if (state == CPlate::SignatureInvalid || state == CPlate::SignatureMissing) {
            // The user reads what is wrong with the signature, not its state number.
            const QString signature = state == CPlate::SignatureInvalid ? tr("invalid") : tr("missing");
            const CProcEvent question(CsvConverterCodes::ASK_CONVERT_UNVERIFIED, ACKNOWLEDGE, fileName, signature);
            const QString title = QCoreApplication::applicationName();
            // No is the default button, and anything but Yes, including closing the box, leaves
            // the file unconverted.
            if (CZELMessageBox::question(this, title, FormatProcEventMessage(question),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                return false;
            // Set only after a Yes, and only on the converter of this one file.
            rackConverter->SetConvertUnverifiedRacks(true);
        }
    }

    if (platform::CSafeSaveFile::NameTaken(outputPath)) {
        // The name of the output file comes first and that of the source second; the message
        // depends on this order.
        const CProcEvent question(CsvConverterCodes::ASK_REPLACE_OUTPUT, ACKNOWLEDGE, QFileInfo(outputPath).fileName(),
                                  fileName);
        if (ShowProcEventMessage(this, question, QString()) != QMessageBox::Yes)
            return false;
    }
    return converter->ConvertFile(path, format, true, event);
}

// Converts the selected files one after another; a failure is reported at once and does not stop
// the rest.
void CMainWindow::ConvertSelectedFiles()
{
    CMethodTrace trace(*this, "CMainWindow::ConvertSelectedFiles");
    int converted = 0;
    int failed = 0;
    const QString formatText = CCsvConverter::FormatText(GetCurrentFormat());
    for (const QString& name : GetSelectedFiles()) {
        CProcEvent conversion;
        if (ConvertFile(name, conversion)) {
            ++converted;
            continue;
        }
        ++failed;
        // A declined question leaves the event empty and shows nothing more.
        if (conversion.GetCode() != 0) {
            CProcEvent report;
            // The event of the failed conversion is nested as an argument, so the report can carry
            // the cause along with format and file name.
            report.Set(CsvConverterCodes::FILE_NOT_CONVERTED, ERROR, formatText, name, QVariant::fromValue(conversion),
                       QVariant());
            ShowProcEventMessage(this, report, QString());
        }
        GetTracer().Info("Converting file %s failed", CKTracer::Printable(name).constData());
    }
    // A single failed file has already had its own message, or was declined, so no summary
    // follows. One success, or two converted and one failed, does show it.
    if (!(converted == 0 && failed == 1)) {
        const CProcEvent summary(CsvConverterCodes::CONVERSION_SUMMARY, INFO, converted, failed);
        ShowProcEventMessage(this, summary, QString());
    }
}

} // namespace CsvConverter

#include "moc_CMainWindow.cpp"
