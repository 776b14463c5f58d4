#pragma once

class CInstrumentConfiguration;
class IProcEvent;

// The connection test of a configured instrument: logs in with the instrument's credential,
// lists the instrument's LOG files (the list is dropped) and logs out again. False with the
// event of the failing call (the login or the listing) when the instrument cannot be used.
bool TestInstrumentConnection(const CInstrumentConfiguration& instrument, IProcEvent& event);
