#pragma once

#include "services/filemanager/FileTypeNumbers.h"

#include <QString>
#include <QtGlobal>

// The file types and action bits live with the file manager notifications of the services.

enum ENotificationTime : qint32
{
    NOTIFICATION_BEFORE = 0,
    NOTIFICATION_AFTER = 1
};

enum EFileTransferDirection : qint32
{
    TRANSFER_UNDEFINED = 0,
    TRANSFER_USB_TO_DEVICE = 1,
    TRANSFER_DEVICE_TO_USB = 2
};

// The type's text ("LOG"); "<unknown file type>" for a value outside the enumeration.
QString FileTypeToText(EFileType type);
// The type whose text equals the text exactly (case matters); false and the value untouched
// when none does.
bool FileTypeFromText(const QString& text, EFileType& type);
// The translated caption of the type in the transfer window; empty for BACKUP and values
// outside the enumeration.
QString FileTypeDisplayName(EFileType type);

// Texts of the other enumerations (one action bit at a time for the action converters).
QString ActionTypeToText(EActionType action);
QString ActionTypeNounToText(EActionType action);
bool ActionTypeFromText(const QString& text, EActionType& action);
QString NotificationTimeToText(ENotificationTime time);
QString FileTransferDirectionToText(EFileTransferDirection direction);
QString FileTransferDirectionToFromUsbText(EFileTransferDirection direction);
QString FileTransferDirectionToTargetText(EFileTransferDirection direction);

// True for the types after whose upload the instrument must be told to take the files in:
// LABWARE, CONFIG and LABWARE_AS.
bool NeedsUploadNotice(EFileType type);
