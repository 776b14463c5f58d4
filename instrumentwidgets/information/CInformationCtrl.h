#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QFrame>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

class QGridLayout;
class QLabel;

// A column of name and value rows over a background picture whose 40-pixel
// corners stay as they are while its edges and centre are repeated to any
// size, grey or yellow. The first visible row is the header row.
class KGUICONTROLS_EXPORT CInformationCtrl : public QFrame
{
    Q_OBJECT

public:
    class CLabelPair
    {
    public:
        QLabel* m_pName = nullptr;
        QLabel* m_pValue = nullptr;
    };

    // Composed backgrounds of one colour, shared by every panel, by picture
    // and size.
    class CBackgroundCache
    {
    public:
        bool Find(const QString& path, const QSize& size, QImage& image) const;
        void Insert(const QString& path, const QSize& size, const QImage& image);
        int Count() const;

    private:
        QMap<std::pair<QString, std::pair<int, int>>, QImage> m_Images;
    };

    static CBackgroundCache BackgroundCache;
    static CBackgroundCache BackgroundCacheYellow;

    explicit CInformationCtrl(QWidget* parent = nullptr);
    ~CInformationCtrl() override;

    // The folder that holds "20-loading-instructions/RackInformationCtrl.png"
    // and its yellow sibling, without a trailing separator.
    void SetImageDir(const QString& dir);
    void SetBackgroundColor(bool yellow);
    bool IsBackgroundGrey() const;
    bool IsBackGroundYellow() const;

    // Adds the row at the end when the name has none yet. Values are shown
    // as plain text.
    void SetValue(const QString& name, const QString& value);
    void SetValue(const QString& name, const QPixmap& value);
    void ResetValues();
    void RemoveName(const QString& name);
    void ReplaceName(const QString& oldName, const QString& newName);
    void HideName(const QString& name, bool header);
    void ShowName(const QString& name);
    void SetHeightOfValue(const QString& name, int lines);
    void SetHeightOfValueDueToContent(const QString& name);

    // The composed background for the given size.
    static QImage CreateBackgroundImage(QSize size, const QString& path);
    // The labels of a row, or null; for tests and subclasses.
    const CLabelPair* FindLabelPair(const QString& name) const;
    QImage CurrentBackground() const;

protected:
    static const QString NoValue;

    // The text translated in the context "QObject" from its Latin-1 (or
    // UTF-8) form; a text without translation is shown exactly as it came.
    static QString Translated(const QString& text);
    static QString TranslatedUtf8(const QString& text);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CLabelPair* AddLabelPair(const QString& name);
    CLabelPair* AddLabelPair(const QString& name, const QString& value);
    CLabelPair* AddLabelPair(const QString& name, const QPixmap& value);
    CLabelPair* GetLabelPair(const QString& name);
    bool HasLabelPair(const QString& name) const;
    void PlaceLabelPair(QLabel& nameLabel, QLabel& valueLabel, int row);
    void SetFirstEntryAsHeader();
    void UpdateBackgroundImage();
    static QString GetNameStyleSheet();
    static QString GetValueStyleSheet();
    QGridLayout& GetGridLayout();

    QGridLayout* m_pGridLayout = nullptr;
    QImage m_BackgroundImage;
    QImage m_BackgroundImageYellow;
    QString m_ImagePath;
    QString m_ImagePathYellow;
    bool m_Yellow = false;
    QMap<QString, CLabelPair*> m_LabelPairs;
    QStringList m_HiddenNames;
    QMap<int, QString> m_RowNames;
};
