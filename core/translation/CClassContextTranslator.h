#pragma once

#include <QTranslator>

// A catalogue of a language package. Texts set by code are translated in the context of the class
// that sets them; a language package names that context by the plain class name, the same form
// for every program and plug-in of the suite. Classes that live in a namespace of their own get a
// context with the namespace in front ("AcsEditor::CFirstDialog"): such a context is looked up as
// it is and then by its plain class name ("CFirstDialog").
class CClassContextTranslator : public QTranslator
{
public:
    explicit CClassContextTranslator(QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

    // The class name of a context: the part after the last "::", the context itself without one.
    static const char* PlainClassContext(const char* context);
};
