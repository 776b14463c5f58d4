#pragma once

#include "IProcEvent.h"

#include <QList>
#include <QMetaType>

#include <list>

// The process event: a value type (copies clone the parameters). Held in a
// QVariant under the meta-type "CProcEvent".
class CProcEvent : public IProcEvent
{
public:
    CProcEvent();
    CProcEvent(int code, int type, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
               const QVariant& p3 = QVariant(), const QVariant& p4 = QVariant());
    // An event of the code, otherwise as the default event.
    explicit CProcEvent(int code);
    CProcEvent(const CProcEvent& other);
    explicit CProcEvent(const IProcEvent& other);
    CProcEvent& operator=(const CProcEvent& other);
    ~CProcEvent() override;

    // IRemoteClass
    void Marshal(IEncoder* pEncoder) const override;
    // Reads the wire form; stops at the first field the decoder cannot read
    // (the decoder then answers HasFailed()).
    void Unmarshal(IDecoder* pDecoder) override;

    // IProcEvent
    void Assign(const IProcEvent& other) override;
    void Set(int code, int type, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
             const QVariant& p3 = QVariant(), const QVariant& p4 = QVariant(),
             const QStringList& containers = QStringList()) override;
    void SetWithDetail(int code, int type, int detail, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                       const QVariant& p3 = QVariant(), const QVariant& p4 = QVariant(),
                       const QStringList& containers = QStringList()) override;
    void SetContext(int batch, const QString& sample, const QString& context1, const QString& context2,
                    const QString& command) override;
    void CopyFrom(const IProcEvent& other) override;
    IProcEvent* Clone() const override;
    QVariant GetParameter(int index) const override;
    IVariantType* GetParameterObject(int index) const override;
    void SetParameter(int index, const QVariant& value) override;
    int GetParameterCount() const override;
    int GetType() const override;
    QString GetTypeText() const override;
    QString GetTypeLetter() const override;
    int GetStatus() const override;
    QString GetStatusText() const override;
    int GetOrigin() const override;
    QString GetOriginText() const override;
    QDateTime GetTime() const override;
    int GetBatch() const override;
    QString GetContext1() const override;
    QString GetSample() const override;
    QString GetContext2() const override;
    QString GetCommand() const override;
    int GetCode() const override;
    int GetDetail() const override;
    QStringList GetContainers() const override;
    void SetType(int type) override;
    void SetStatus(int status) override;
    void SetOrigin(int origin) override;
    void SetTime(const QDateTime& time) override;
    void SetBatch(int batch) override;
    void SetSample(const QString& sample) override;
    void SetContext1(const QString& context1) override;
    void SetContext2(const QString& context2) override;
    void SetCommand(const QString& command) override;
    void SetCode(int code) override;
    void SetDetail(int detail) override;
    void AddContainer(const QString& name) override;
    void RemoveContainer(const QString& name) override;
    void ClearContainers() override;
    QString GetNote() const override;
    void SetNote(const QString& note) override;
    bool IsSet() const override;
    void Reset() override;
    void ResetParameters() override;
    QString GetLogText(bool withTime, int mode) const override;
    QString GetFullText(int mode) const override;
    QString GetMessageText(int mode) const override;
    QString GetShortText(int mode) const override;
    int GetNumber2() const override;
    void SetNumber2(int number2) override;
    int GetNumber1() const override;
    void SetNumber1(int number1) override;
    QString GetText1() const override;
    void SetText1(const QString& text1) override;
    QString GetTypeTextTranslated() const override;
    QString GetTypeLetterTranslated() const override;
    QString GetStatusTextTranslated() const override;

    // Appends a parameter made from the variant (a nested event when the
    // variant holds a "CProcEvent", otherwise a copy of the variant).
    void AddParameter(const QVariant& value);
    // Deletes every parameter object and empties the list.
    void ClearParameters();
    // New parameter of the kind (1 nested event, any other a variant) whose
    // value is read from the decoder. Caller owns it.
    static IVariantType* CreateParameter(int kind, IDecoder* pDecoder);
    // Replaces the parameters with clones of the given objects.
    void AssignParameters(const QList<IVariantType*>& parameters);

    // Text of a code: its translation in "LocalizedErrorCodes" (mode 1,
    // falling back to "ErrorCodes") or "ErrorCodes"; its digits when no
    // catalogue knows it.
    static QString GetCodeText(int code, int mode);
    // Mode 1: the translation of the UTF-8 text in the context "QObject";
    // otherwise the text unchanged.
    static QString TranslateText(const QString& text, int mode);
    // Text of one parameter object (null: empty text).
    static QString GetParameterText(const IVariantType* pParameter, int mode);

    static QString TypeText(int type);
    static QString TypeLetter(int type);
    static QString StatusText(int status);
    static QString OriginText(int origin);

    // Id of the Qt meta-type "CProcEvent", registered on first use.
    static int MetaTypeId();

private:
    static IVariantType* MakeParameter(const QVariant& value);
    void InstallParameters(const QVariant& p1, const QVariant& p2, const QVariant& p3, const QVariant& p4);
    void CopyFields(const CProcEvent& other);
    // Takes the current moment as the event's time.
    void Stamp();

    qint32 m_nType = ERROR;
    qint32 m_nStatus = ARISING;
    qint32 m_nOrigin = UNDEF;
    qint32 m_nDetail = 0;
    QDateTime m_time; // a time that was given (m_stampMs is -1 then)
    // m_time holds a received local date and time in a UTC value: it is made local time only
    // when read.
    bool m_bReceivedTime = false;
    // The moment the event was made or set, in milliseconds since the epoch; -1 when m_time holds it.
    qint64 m_stampMs = -1;
    qint32 m_nBatch = 0;
    QString m_sample;
    QString m_context1;
    QString m_context2;
    QString m_command;
    qint32 m_nCode = 0;
    QList<IVariantType*> m_parameters;
    QStringList m_containers;
    qint32 m_nNumber1 = -1;
    QString m_text1;
    qint32 m_nNumber2 = -1;
    QString m_note;
};

Q_DECLARE_METATYPE(CProcEvent)

// One short text (GetShortText of the mode) per event, in list order.
QStringList CProcEventListToStringList(const std::list<CProcEvent>& events, int mode);

// A copy of the event in a QVariant of the meta-type "CProcEvent".
QVariant ProcEventToVariant(const IProcEvent& event);
// The event held by the variant, or a default event for any other content.
CProcEvent ProcEventFromVariant(const QVariant& value);
