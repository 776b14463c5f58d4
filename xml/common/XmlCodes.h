#pragma once

// Process-event codes of the XML back-ends (kXMLloader, kXMLstorage). Every
// code has its text in the English catalogue (translations/en/JOV_en.ts,
// context "ErrorCodes"). ERROR unless noted. The XML parsing library that
// cannot be bound is core's XmlBindingCode::LibraryMissing.
namespace XmlCode
{
enum : int
{
    NoRootObject = 20304,  // the document holds no readable root object
    NotValid = 240002,     // p1 the validation messages, p2 the document's root name
    SchemaMissing = 240003 // p1 the schema file, p2 the document's root name
};
}
