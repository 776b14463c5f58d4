/*
 * Declares the abstract event record through which operations report a code, a type, parameters
 * and context, and through which readers get them back as values or finished texts. An operation
 * fills it in one call with Set or SetWithDetail, or field by field with the setters; IsSet then
 * tells whether there is something to report. Being a remote class, the record can also be
 * marshalled. Parameters can be read as QVariant copies or as the objects the event itself holds.
 */
#pragma once

#include "ProcEventEnums.h"
#include "core/cdr/IRemoteClass.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// A forward declaration is enough, since the interface only passes pointers to this type.
class IVariantType;

// The message and error record every operation fills. The order of the
// operations is shared with the logging library: never change it.
// "mode" 1 asks for the localized form of a text, any other value for the
// untranslated English form.
class IProcEvent : public IRemoteClass
{
public:
    // clang-format off
    // slots 0-2: Marshal, Unmarshal, destructor (IRemoteClass)
    virtual void Assign(const IProcEvent& other) = 0;                                   // 3
    // A caller built against this header reaches a method by its slot. A method inserted before
    // this one would move Set from 4 to 5, and a library not rebuilt would call the wrong
    // function. Default arguments come from the static type of the call, so an implementation must
    // repeat the same defaults, as CProcEvent does.
    virtual void Set(int code, int type, const QVariant& p1 = QVariant(),
                     const QVariant& p2 = QVariant(), const QVariant& p3 = QVariant(),
                     const QVariant& p4 = QVariant(),
                     const QStringList& containers = QStringList()) = 0;               // 4
    // The detail is the third argument here, while Set takes the first parameter in that place. An
    // int converts silently to QVariant, so Set(code, type, 5) compiles and makes 5 the first
    // parameter, not the detail.
    virtual void SetWithDetail(int code, int type, int detail,
                               const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                               const QVariant& p3 = QVariant(), const QVariant& p4 = QVariant(),
                               const QStringList& containers = QStringList()) = 0;     // 5
    // Four strings in a row have the same type, so the compiler does not notice swapped arguments;
    // the sample comes before both contexts.
    virtual void SetContext(int batch, const QString& sample, const QString& context1,
                            const QString& context2, const QString& command) = 0;       // 6
    virtual void CopyFrom(const IProcEvent& other) = 0;                                 // 7
    // The result is a separate object that the caller deletes through this interface, which works
    // because the destructor is virtual.
    virtual IProcEvent* Clone() const = 0;                                              // 8 (caller owns)
    // Returned by value: changing the result does not change the event, which takes SetParameter.
    virtual QVariant GetParameter(int index) const = 0;                                 // 9
    // Do not delete the object or keep the pointer for long: CProcEvent deletes its parameter
    // objects when its parameters are cleared or replaced, and the pointer then dangles. Clone the
    // object to keep it.
    virtual IVariantType* GetParameterObject(int index) const = 0;                      // 10 (event owns)
    virtual void SetParameter(int index, const QVariant& value) = 0;                    // 11
    virtual int GetParameterCount() const = 0;                                          // 12
    virtual int GetType() const = 0;                                                    // 13
    virtual QString GetTypeText() const = 0;                                            // 14
    virtual QString GetTypeLetter() const = 0;                                          // 15
    virtual int GetStatus() const = 0;                                                  // 16
    virtual QString GetStatusText() const = 0;                                          // 17
    virtual int GetOrigin() const = 0;                                                  // 18
    virtual QString GetOriginText() const = 0;                                          // 19
    virtual QDateTime GetTime() const = 0;                                              // 20
    virtual int GetBatch() const = 0;                                                   // 21
    // The getters put context 1 before the sample, the setters in slots 34 and 35 the other way
    // round. The signatures are equal, so tidying the order would compile and yet exchange the two
    // values for callers that were not rebuilt.
    virtual QString GetContext1() const = 0;                                            // 22
    virtual QString GetSample() const = 0;                                              // 23
    virtual QString GetContext2() const = 0;                                            // 24
    virtual QString GetCommand() const = 0;                                             // 25
    virtual int GetCode() const = 0;                                                    // 26
    virtual int GetDetail() const = 0;                                                  // 27
    // Returns a copy of the list, so appending to the result has no effect on the event;
    // AddContainer and RemoveContainer change the event's own list.
    virtual QStringList GetContainers() const = 0;                                      // 28
    virtual void SetType(int type) = 0;                                                 // 29
    virtual void SetStatus(int status) = 0;                                             // 30
    virtual void SetOrigin(int origin) = 0;                                             // 31
    virtual void SetTime(const QDateTime& time) = 0;                                    // 32
    virtual void SetBatch(int batch) = 0;                                               // 33
    virtual void SetSample(const QString& sample) = 0;                                  // 34
    virtual void SetContext1(const QString& context1) = 0;                              // 35
    virtual void SetContext2(const QString& context2) = 0;                              // 36
    virtual void SetCommand(const QString& command) = 0;                                // 37
    virtual void SetCode(int code) = 0;                                                 // 38
    virtual void SetDetail(int detail) = 0;                                             // 39
    virtual void AddContainer(const QString& name) = 0;                                 // 40
    virtual void RemoveContainer(const QString& name) = 0;                              // 41
    virtual void ClearContainers() = 0;                                                 // 42
    virtual QString GetNote() const = 0;                                                // 43
    virtual void SetNote(const QString& note) = 0;                                      // 44
    // An event counts as set when its code is not 0. CPendingProcEvent relies on this to decide
    // whether its event goes into the caller's list.
    virtual bool IsSet() const = 0;                                                     // 45
    virtual void Reset() = 0;                                                           // 46
    virtual void ResetParameters() = 0;                                                 // 47
    // bool and int convert into each other, so swapped arguments compile: GetLogText(1, false)
    // asks for the time and mode 0, not for mode 1 without the time.
    virtual QString GetLogText(bool withTime, int mode) const = 0;                      // 48
    virtual QString GetFullText(int mode) const = 0;                                    // 49
    virtual QString GetMessageText(int mode) const = 0;                                 // 50
    virtual QString GetShortText(int mode) const = 0;                                   // 51
    // Number 2 comes before number 1 in the slots, and the pairs have equal signatures; keep this
    // order although it looks reversed.
    virtual int GetNumber2() const = 0;                                                 // 52
    virtual void SetNumber2(int number2) = 0;                                           // 53
    virtual int GetNumber1() const = 0;                                                 // 54
    virtual void SetNumber1(int number1) = 0;                                           // 55
    virtual QString GetText1() const = 0;                                               // 56
    virtual void SetText1(const QString& text1) = 0;                                    // 57
    virtual QString GetTypeTextTranslated() const = 0;                                  // 58
    virtual QString GetTypeLetterTranslated() const = 0;                                // 59
    virtual QString GetStatusTextTranslated() const = 0;                                // 60
    // clang-format on
};
