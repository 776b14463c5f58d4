#pragma once

class ILoaderErrorHandler;

// The labware catalog's handler of elements of a labware file that could not
// be read: every labware class hands it to the reader before its items, so
// that such an element makes the whole file fail. Makes the catalog on first
// use.
ILoaderErrorHandler* CatalogErrorHandler();
