/*
 * Keeps name and value labels as rows of a grid and paints a composed picture behind them. Rows
 * are found by untranslated name in m_LabelPairs; m_RowNames records the grid row a name was given
 * and m_HiddenNames the hidden ones, and SetFirstEntryAsHeader combines the three to size the
 * rows. Separately, SetImageDir and resizeEvent call UpdateBackgroundImage, which takes both
 * colours for the current size from static caches or composes them with CreateBackgroundImage.
 * paintEvent then just picks one of the two finished images.
 */
#include "CInformationCtrl.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

const int LineHeight = 17;
const int HeaderHeight = 30;
const int Corner = 40;

QString TranslatedFrom(const QString& text, const QByteArray& source)
{
    const QString translated = QCoreApplication::translate("QObject", source.constData());
    // Without a translation Qt hands the source back read as UTF-8, which
    // would garble Latin-1 bytes ("µ") and characters beyond Latin-1.
    return translated == QString::fromUtf8(source) ? text : translated;
}

void FixHeightAndAlignment(QLabel* pLabel, int height, Qt::Alignment alignment)
{
    pLabel->setFixedHeight(height);
    pLabel->setAlignment(alignment);
}

} // namespace

const QString CInformationCtrl::NoValue = QStringLiteral("n/a");

// The Latin-1 bytes serve as the lookup key alone. A character outside Latin-1 is lost in the key,
// yet an untranslated text still comes back intact.
QString CInformationCtrl::Translated(const QString& text)
{
    return TranslatedFrom(text, text.toLatin1());
}

QString CInformationCtrl::TranslatedUtf8(const QString& text)
{
    return TranslatedFrom(text, text.toUtf8());
}
CInformationCtrl::CBackgroundCache CInformationCtrl::BackgroundCache;
CInformationCtrl::CBackgroundCache CInformationCtrl::BackgroundCacheYellow;

// On a miss image is left untouched. Width and height form a pair in the key because QMap needs
// operator<, which QSize lacks.
bool CInformationCtrl::CBackgroundCache::Find(const QString& path, const QSize& size, QImage& image) const
{
    const auto found = m_Images.constFind({path, {size.width(), size.height()}});
    if (found == m_Images.cend())
        return false;
    image = found.value();
    return true;
}

void CInformationCtrl::CBackgroundCache::Insert(const QString& path, const QSize& size, const QImage& image)
{
    m_Images.insert({path, {size.width(), size.height()}}, image);
}

int CInformationCtrl::CBackgroundCache::Count() const
{
    return static_cast<int>(m_Images.size());
}

CInformationCtrl::CInformationCtrl(QWidget* parent) : QFrame(parent)
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(9, 2, 9, 9);
    m_pGridLayout = new QGridLayout;
    // The grid must join the outer layout before labels are added, so that addWidget can make this
    // panel their parent. The stretch below it pushes the rows to the top.
    pOuter->addLayout(m_pGridLayout, 0);
    pOuter->addStretch();
}

// Deleting a label also takes it out of the panel's child list, so QWidget's own clean-up does not
// delete it again. The pairs have no Qt parent and need the explicit delete.
CInformationCtrl::~CInformationCtrl()
{
    for (CLabelPair* pPair : std::as_const(m_LabelPairs)) {
        delete pPair->m_pName;
        delete pPair->m_pValue;
        delete pPair;
    }
}

QString CInformationCtrl::GetNameStyleSheet()
{
    return QStringLiteral("* { font-family: \"Arial\"; font-size: 10; font-weight: bold; padding-left: 2px; "
                          "padding-right: 2px; }\n");
}

QString CInformationCtrl::GetValueStyleSheet()
{
    return QStringLiteral("* { font-family: \"Arial\"; font-size: 10; padding-left: 2px; padding-right: 2px; }\n");
}

QGridLayout& CInformationCtrl::GetGridLayout()
{
    return *m_pGridLayout;
}

void CInformationCtrl::SetImageDir(const QString& dir)
{
    m_ImagePath = QStringLiteral("%1/20-loading-instructions/RackInformationCtrl.png").arg(dir);
    m_ImagePathYellow = QStringLiteral("%1/20-loading-instructions/RackInformationCtrlYellow.png").arg(dir);
    UpdateBackgroundImage();
}

// UpdateBackgroundImage keeps both colours ready, so a repaint is enough here.
void CInformationCtrl::SetBackgroundColor(bool yellow)
{
    m_Yellow = yellow;
    update();
}

bool CInformationCtrl::IsBackgroundGrey() const
{
    return !m_Yellow;
}

bool CInformationCtrl::IsBackGroundYellow() const
{
    return m_Yellow;
}

// Creates the row on first use, so the order of first calls fixes the order of the rows. name is
// the untranslated key; value is shown as given, so any translation has to happen before the call.
void CInformationCtrl::SetValue(const QString& name, const QString& value)
{
    if (!HasLabelPair(name))
        AddLabelPair(name);
    GetLabelPair(name)->m_pValue->setText(value);
}

void CInformationCtrl::SetValue(const QString& name, const QPixmap& value)
{
    if (!HasLabelPair(name))
        AddLabelPair(name);
    GetLabelPair(name)->m_pValue->setPixmap(value);
}

void CInformationCtrl::ResetValues()
{
    const QString text = QCoreApplication::translate("QObject", "n/a");
    for (CLabelPair* pPair : std::as_const(m_LabelPairs))
        pPair->m_pValue->setText(text);
}

// Returns null when the name already has a row and leaves that row alone. The first row gets 30
// pixels and vertically centred text, later ones 17 pixels with text at the top. Both labels share
// one height so that the pair stays level.
CInformationCtrl::CLabelPair* CInformationCtrl::AddLabelPair(const QString& name)
{
    if (HasLabelPair(name))
        return nullptr;
    auto* pName = new QLabel;
    pName->setStyleSheet(GetNameStyleSheet());
    pName->setTextFormat(Qt::PlainText);
    pName->setText(Translated(name));
    pName->setObjectName(name);
    pName->setWordWrap(false);
    pName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* pValue = new QLabel;
    pValue->setStyleSheet(GetValueStyleSheet());
    pValue->setTextFormat(Qt::PlainText);
    pValue->setObjectName(name + QStringLiteral("_Value"));
    pValue->setWordWrap(true);
    pValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const bool first = m_LabelPairs.isEmpty();
    const int height = first ? HeaderHeight : LineHeight;
    const Qt::Alignment alignment = Qt::AlignLeft | (first ? Qt::AlignVCenter : Qt::AlignTop);
    FixHeightAndAlignment(pName, height, alignment);
    FixHeightAndAlignment(pValue, height, alignment);
    auto* pPair = new CLabelPair{pName, pValue};
    // The count before insertion is the new row number: with three rows present, the new one gets
    // row 3. The pair must therefore enter m_LabelPairs after this line.
    const int row = static_cast<int>(m_LabelPairs.size());
    m_RowNames.insert(row, name);
    PlaceLabelPair(*pName, *pValue, row);
    m_LabelPairs.insert(name, pPair);
    return pPair;
}

CInformationCtrl::CLabelPair* CInformationCtrl::AddLabelPair(const QString& name, const QString& value)
{
    CLabelPair* pPair = AddLabelPair(name);
    if (pPair != nullptr)
        pPair->m_pValue->setText(value);
    return pPair;
}

CInformationCtrl::CLabelPair* CInformationCtrl::AddLabelPair(const QString& name, const QPixmap& value)
{
    CLabelPair* pPair = AddLabelPair(name);
    if (pPair != nullptr)
        pPair->m_pValue->setPixmap(value);
    return pPair;
}

CInformationCtrl::CLabelPair* CInformationCtrl::GetLabelPair(const QString& name)
{
    return m_LabelPairs.value(name, nullptr);
}

const CInformationCtrl::CLabelPair* CInformationCtrl::FindLabelPair(const QString& name) const
{
    return m_LabelPairs.value(name, nullptr);
}

bool CInformationCtrl::HasLabelPair(const QString& name) const
{
    return m_LabelPairs.contains(name);
}

void CInformationCtrl::PlaceLabelPair(QLabel& nameLabel, QLabel& valueLabel, int row)
{
    m_pGridLayout->addWidget(&nameLabel, row, 1);
    m_pGridLayout->addWidget(&valueLabel, row, 2);
}

// Walks the names in grid order, as QMap sorts by row number. Hidden rows get height 0, the first
// visible one 30 pixels and the rest 17: with rows A, B and C and A hidden, B becomes the header.
// Heights set by SetHeightOfValue are overwritten.
void CInformationCtrl::SetFirstEntryAsHeader()
{
    bool headerGiven = false;
    for (const QString& name : std::as_const(m_RowNames)) {
        CLabelPair* pPair = GetLabelPair(name);
        // m_RowNames can still hold the name of a removed row, which has no pair any more.
        if (pPair == nullptr)
            continue;
        int height = LineHeight;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        if (m_HiddenNames.contains(name)) {
            height = 0;
            alignment = {};
        } else if (!headerGiven) {
            headerGiven = true;
            height = HeaderHeight;
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        FixHeightAndAlignment(pPair->m_pName, height, alignment);
        FixHeightAndAlignment(pPair->m_pValue, height, alignment);
    }
}

void CInformationCtrl::RemoveName(const QString& name)
{
    // take returns null for an unknown name, so removing a row twice does nothing.
    CLabelPair* pPair = m_LabelPairs.take(name);
    if (pPair == nullptr)
        return;
    m_pGridLayout->removeWidget(pPair->m_pName);
    m_pGridLayout->removeWidget(pPair->m_pValue);
    delete pPair->m_pName;
    delete pPair->m_pValue;
    delete pPair;
}

// Moves the same pair to a new key, so the row keeps its place, height and value while its caption
// changes. An unknown oldName does nothing, which lets callers rename without checking first.
void CInformationCtrl::ReplaceName(const QString& oldName, const QString& newName)
{
    CLabelPair* pPair = m_LabelPairs.take(oldName);
    if (pPair == nullptr)
        return;
    pPair->m_pName->setText(Translated(newName));
    m_LabelPairs.insert(newName, pPair);
}

// Hiding a hidden row again does nothing, so m_HiddenNames holds a name at most once. Pass header
// as true when the next visible row should take over as header; with false the heights stay as
// they are.
void CInformationCtrl::HideName(const QString& name, bool header)
{
    CLabelPair* pPair = GetLabelPair(name);
    if (pPair == nullptr || m_HiddenNames.contains(name))
        return;
    m_HiddenNames.append(name);
    pPair->m_pName->hide();
    pPair->m_pValue->hide();
    if (header)
        SetFirstEntryAsHeader();
}

void CInformationCtrl::ShowName(const QString& name)
{
    CLabelPair* pPair = GetLabelPair(name);
    if (pPair == nullptr)
        return;
    if (m_HiddenNames.contains(name)) {
        pPair->m_pName->show();
        pPair->m_pValue->show();
        m_HiddenNames.removeAll(name);
    }
    // The name must have left m_HiddenNames by now, or the row would come back with height 0.
    SetFirstEntryAsHeader();
}

void CInformationCtrl::SetHeightOfValue(const QString& name, int lines)
{
    CLabelPair* pPair = GetLabelPair(name);
    if (pPair == nullptr)
        return;
    pPair->m_pName->setFixedHeight(lines * LineHeight);
    pPair->m_pValue->setFixedHeight(lines * LineHeight);
}

// Text with line breaks is sized by those alone, so two breaks give 3 lines or 51 pixels. Other
// text is measured against the label's current width, so call this once the layout has given it
// one.
void CInformationCtrl::SetHeightOfValueDueToContent(const QString& name)
{
    CLabelPair* pPair = GetLabelPair(name);
    if (pPair == nullptr)
        return;
    const QString text = pPair->m_pValue->text();
    int lines = 1;
    if (text.contains(QLatin1Char('\n'))) {
        lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    } else if (pPair->m_pValue->width() > 0) {
        // A label without a width yet divides nothing: one line.
        const QFontMetrics metrics(QFont(QStringLiteral("Helvetica"), 12));
        const double measured = metrics.boundingRect(QRect(), Qt::TextSingleLine, text).width();
        // Adding 1.0 before the cast rounds up: 250 pixels of text in a 100-pixel label give 3.5,
        // so 3 lines. An exact multiple gets a spare line: 200 pixels also give 3.
        lines = static_cast<int>(measured / pPair->m_pValue->width() + 1.0);
    }
    pPair->m_pName->setFixedHeight(lines * LineHeight);
    pPair->m_pValue->setFixedHeight(lines * LineHeight);
}

// Composes the picture from nine pieces: four corners, one-pixel strips from the middle of the
// edges and a single centre pixel. A picture that can't be loaded gives a transparent image of the
// requested size; a zero or negative width or height gives a null image.
QImage CInformationCtrl::CreateBackgroundImage(QSize size, const QString& path)
{
    const QImage source(path);
    const int w = source.width();
    const int h = source.height();
    const int width = size.width();
    const int height = size.height();
    const auto blank = [](int pieceWidth, int pieceHeight) {
        // Start transparent: where no piece is drawn the panel's parent shows.
        QImage image(std::max(pieceWidth, 0), std::max(pieceHeight, 0), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };
    const QImage topLeft = source.copy(0, 0, Corner, Corner);
    const QImage topRight = source.copy(w - Corner, 0, Corner, Corner);
    const QImage topEdge = source.copy(w / 2, 0, 1, Corner);
    const QImage bottomLeft = source.copy(0, h - Corner, Corner, Corner);
    const QImage bottomRight = source.copy(w - Corner, h - Corner, Corner, Corner);
    const QImage bottomEdge = source.copy(w / 2, h - Corner, 1, Corner);
    const QImage leftEdge = source.copy(0, h / 2, Corner, 1);
    const QImage rightEdge = source.copy(w - Corner, h / 2, Corner, 1);
    const QImage centre = source.copy(w / 2, h / 2, 1, 1);

    const auto band = [&](const QImage& left, const QImage& edge, const QImage& right, int bandHeight) {
        QImage image = blank(width, bandHeight);
        if (source.isNull() || image.isNull())
            return image;
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, left);
        // The edge runs to the full width and the right corner then replaces its end: at width 200
        // the edge covers columns 40 to 199 and the corner 160 to 199. Below 80 pixels the corners
        // overlap and the right one wins.
        for (int x = Corner; x < width; ++x)
            painter.drawImage(x, 0, edge);
        painter.drawImage(width - Corner, 0, right);
        return image;
    };
    const QImage top = band(topLeft, topEdge, topRight, Corner);
    const QImage bottom = band(bottomLeft, bottomEdge, bottomRight, Corner);
    const QImage middle = band(leftEdge, centre, rightEdge, 1);

    QImage result = blank(width, height);
    if (source.isNull() || result.isNull())
        return result;
    // A later piece replaces what lies under it, its transparent pixels too,
    // so the rounded corners of a picture stay clear.
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // One prepared pixel row fills the whole height, then the bands replace the first and last 40
    // rows. At height 100, rows 40 to 59 keep the middle.
    for (int y = 0; y < height; ++y)
        painter.drawImage(0, y, middle);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, height - Corner, bottom);
    return result;
}

// A miss in the grey cache composes and stores both colours for this size, so a later grey hit can
// expect the yellow one too. Should it be absent, the null image paints nothing.
void CInformationCtrl::UpdateBackgroundImage()
{
    const QSize current = size();
    if (!BackgroundCache.Find(m_ImagePath, current, m_BackgroundImage)) {
        m_BackgroundImage = CreateBackgroundImage(current, m_ImagePath);
        m_BackgroundImageYellow = CreateBackgroundImage(current, m_ImagePathYellow);
        BackgroundCache.Insert(m_ImagePath, current, m_BackgroundImage);
        BackgroundCacheYellow.Insert(m_ImagePathYellow, current, m_BackgroundImageYellow);
        return;
    }
    if (!BackgroundCacheYellow.Find(m_ImagePathYellow, current, m_BackgroundImageYellow))
        m_BackgroundImageYellow = QImage();
}

QImage CInformationCtrl::CurrentBackground() const
{
    return m_Yellow ? m_BackgroundImageYellow : m_BackgroundImage;
}

void CInformationCtrl::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before QFrame::paintEvent can open its own, as Qt
        // allows one active painter per widget at a time.
        QPainter painter(this);
        painter.drawImage(rect(), m_Yellow ? m_BackgroundImageYellow : m_BackgroundImage);
    }
    QFrame::paintEvent(event);
}

void CInformationCtrl::resizeEvent(QResizeEvent* event)
{
    // The image has to match the new size, otherwise paintEvent would stretch it, corners
    // included.
    UpdateBackgroundImage();
    QFrame::resizeEvent(event);
}

#include "moc_CInformationCtrl.cpp"
