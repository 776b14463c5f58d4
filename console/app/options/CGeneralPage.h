#pragma once

#include "core/procevent/CProcEvent.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

class IOption;

namespace Ui
{
class CGeneralPageClass;
}

// The options dialog's "General" tab: the console's own options (tray icon,
// recent connections, read time-out, user-interface language) and the
// installation of a language package. The options are written only by OnApply.
class CGeneralPage : public QWidget
{
    Q_OBJECT

public:
    // Reads the options from the console's option interface (not owned).
    CGeneralPage(IOption* option, QWidget* parent);
    ~CGeneralPage() override;

    // The installed languages (identifier to display name) offered in the combo box.
    void SetLanguages(const QMap<QString, QString>& languages);
    // The result of the last installation.
    const CProcEvent& GetProcEvent() const { return m_procEvent; }

public slots:
    // Writes the options; a changed language is announced for the next start.
    void OnApply();
    void on_m_btnBrowse_clicked(bool checked = false);
    void on_m_btnInstall_clicked(bool checked = false);
    void on_m_txtLanguagePackage_textChanged(const QString& text);

private:
    void FillLanguageList();
    void SelectCurrentLanguage();
    // Keeps the event and shows it when it carries a code.
    void ReportProcEvent(const IProcEvent& event);
    void ShowProcEvent(const IProcEvent& event);
    // The console's own version, four numbers joined by points.
    static QString GetFileVersionText();
    // Copies the package into the translation directory under its own name.
    bool CopyPackage(const QString& package, const QString& translationDirectory, QString& errorText) const;

    std::unique_ptr<Ui::CGeneralPageClass> m_pUi;
    IOption* m_pOption;
    QMap<QString, QString> m_languages;
    QString m_strOpenedLanguage;
    QString m_strChosenLanguage;
    CProcEvent m_procEvent;
};
