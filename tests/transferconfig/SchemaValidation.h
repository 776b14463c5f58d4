/*
 * Builds the path of the installed schema and checks a document against a schema file, returning
 * libxml2's messages as text. The schema is parsed first, a validation context is made from it,
 * and the document is then parsed and run through that context. A schema or document that cannot
 * be loaded yields a one-entry list, so a caller can read an empty list as valid.
 */
#pragma once

#include "core/paths/CApplicationPath.h"
#include "transferconfig/model/TransferConfigurationFile.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

// The schema of the configuration file, checked with libxml2 alone.
namespace SchemaValidation
{
// The schema where the programs find it: <root>/data/schema/SP/FileTransferAgent.
inline QString InstalledSchema()
{
    return GetApplicationPath(PATH_SCHEMA_SYSTEM) + QLatin1String(TransferConfigurationFile::SCHEMA_SUB_DIRECTORY)
           + QLatin1Char('/') + QLatin1String(TransferConfigurationFile::SCHEMA_FILE_NAME);
}

// Validates a file against the schema; the problems, empty when valid.
inline QStringList ValidateWithLibxml2(const QString& schemaPath, const QString& documentPath)
{
    QStringList problems;
    // The smart pointers are destroyed in reverse order, so the validation context goes before the
    // schema it refers to.
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(QFile::encodeName(schemaPath).constData()), xmlSchemaFreeParserCtxt);
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(parser ? xmlSchemaParse(parser.get()) : nullptr,
                                                                xmlSchemaFree);
    if (!schema)
        return {QStringLiteral("the schema cannot be read")};
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validation(
        xmlSchemaNewValidCtxt(schema.get()), xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidStructuredErrors(
        validation.get(),
        [](void* context, xmlErrorPtr error) {
            static_cast<QStringList*>(context)->append(QString::fromUtf8(error->message).trimmed());
        },
        &problems);
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadFile(QFile::encodeName(documentPath).constData(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document)
        return {QStringLiteral("the document cannot be parsed")};
    // A result other than 0 means invalid or an internal error; the fallback text keeps a failure
    // without a message from looking valid.
    if (xmlSchemaValidateDoc(validation.get(), document.get()) != 0 && problems.isEmpty())
        problems << QStringLiteral("invalid");
    return problems;
}
}
