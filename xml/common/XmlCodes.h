#pragma once

// Process-event codes of the XML back-ends (kXMLloader, kXMLstorage). Every code has its text in the
// English catalogue (translations/en/JOV_en.ts, context "ErrorCodes"). ERROR unless noted. The XML
// parsing library that cannot be bound is core's XmlBindingCode::LibraryMissing.
namespace XmlCode
{
// The document holds no readable root object.
inline constexpr int NoRootObject = 20304;
// The document is not valid; p1 the validation messages, p2 the document's root name.
inline constexpr int NotValid = 240002;
// The schema to check the document is missing; p1 the schema file, p2 the document's root name.
inline constexpr int SchemaMissing = 240003;
} // namespace XmlCode
