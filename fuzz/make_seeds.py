# Writes the seed corpora of fuzz/corpus/ (except csv, copied from the CSV test fixtures):
# golden replies, requests, records and archives of the tests, and hostile variants.
#   python3 fuzz/make_seeds.py fuzz/corpus
import struct, os, sys
root = sys.argv[1]

class Enc:
    def __init__(s): s.b = bytearray()
    def align(s, n):
        while len(s.b) % n: s.b.append(0)
    def u16(s, v): s.align(2); s.b += struct.pack('<H', v & 0xffff); return s
    def u32(s, v): s.align(4); s.b += struct.pack('<I', v & 0xffffffff); return s
    def i64(s, v): s.align(8); s.b += struct.pack('<q', v); return s
    def oct(s, v): s.b.append(v); return s
    def raw(s, b): s.b += b; return s
    def qstr(s, t):
        s.u32(len(t) + 1); s.b += t.encode('utf-16-le') + b'\0\0'; return s
    def string(s, t):
        s.u32(len(t) + 1); s.b += t.encode() + b'\0'; return s
    def octets(s, b):
        s.u32(len(b)); s.b += b; return s
    def event(s, code, text):
        for v in (1, 0, 1, 0): s.u16(v)
        s.qstr('2024-05-09 10:30:15.000'); s.u32(0)
        for t in ('', '', '', ''): s.qstr(t)
        s.u32(code); s.u16(4)
        s.u16(0); s.u32(0x0a); s.qstr(text)
        for i in range(3): s.u16(0); s.u32(0)
        s.u16(0); s.u32(0xffffffff); s.qstr(''); s.u32(0xffffffff)
        return s
    def fileinfo(s, name):
        s.qstr(name); s.i64(0x0102030405)
        for d in (b'\x00\x25\x8b\x15\x01\x9c\x37\x58\x00', b'\x00\x25\x8b\x16\x01\xd3\x25\xd8\x00', b'\x00\x25\x8b\x17\x02\x0a\x14\x58\x00'):
            s.octets(d)
        s.oct(0); return s

def giop(typ, body):
    return b'GIOP\x01\x00\x01' + bytes([typ]) + struct.pack('<I', len(body)) + bytes(body)

def reply_body(status=0):
    return Enc().u32(0).u32(0).u32(status)

def write(target, name, data):
    d = os.path.join(root, target); os.makedirs(d, exist_ok=True)
    open(os.path.join(d, name), 'wb').write(bytes(data))

# cdr: byte order octet, then a coded event or values.
write('cdr', 'event', b'\x01' + Enc().event(7, 'from the instrument').b)
write('cdr', 'event-list-like', b'\x01' + Enc().qstr('2024-01-02 03:04:05.006').u32(2).string('abc').octets(b'\x01\x02').b)
for name, hexs in [('huge-bytearray', 'ffffffff 0102'), ('qstring-odd', '03000000 610062'), ('stringlist-huge', 'ffff 0000 01000000 00'),
                   ('datetime-short', '18000000 3200'), ('variant-beyond', '11000000 07000000'), ('variant-string-short', '0a000000 05000000 6100')]:
    write('cdr', name, b'\x01' + bytes.fromhex(hexs.replace(' ', '')))

# giop_reply: what the client reads after its request.
ok = reply_body().event(8, 'result').qstr('text')
write('giop_reply', 'reply', giop(1, ok.b))
write('giop_reply', 'accepted-then-reply', giop(7, reply_body().b) + giop(1, ok.b))
write('giop_reply', 'exception', giop(1, reply_body(1).event(9, 'failed').b))
write('giop_reply', 'service-context', giop(1, Enc().u32(1).u32(7).octets(b'ctx').u32(0).u32(0).b))
write('giop_reply', 'wrong-magic', b'GIOX' + giop(1, ok.b)[4:])
write('giop_reply', 'oversized', bytes.fromhex('47494F50010001012000000100000000'))
write('giop_reply', 'body-cut-short', giop(1, ok.b)[:40])

# giop_request: what the server half reads from a client.
def request(op, principal=b'', contexts=0):
    e = Enc().u32(contexts)
    for i in range(contexts): e.u32(i).octets(b'xyz')
    e.u32(5).oct(1).octets(b'\x01').string(op).octets(principal)
    return e
write('giop_request', 'accept', giop(0, request('Accept').event(7, 'argument').qstr('text').b))
write('giop_request', 'echo', giop(0, request('Echo').event(7, 'argument').qstr('text').b))
write('giop_request', 'principal-and-contexts', giop(0, request('Echo', b'who', 2).event(1, 'x').qstr('').b))
write('giop_request', 'unknown-key', giop(0, Enc().u32(0).u32(5).oct(1).octets(b'\x09').string('Echo').u32(0).b))
write('giop_request', 'reply-instead', giop(1, reply_body().b))

# filemanager: byte order and call, then the results of a reply body.
listing = Enc().u32(2).fileinfo('a.xml').fileinfo('../b.xml').event(7, 'listed').oct(1)
write('filemanager', 'listing', b'\x01' + listing.b)
write('filemanager', 'listing-negative-count', b'\x01' + Enc().u32(0xffffffff).event(7, 'x').b)
download = Enc().fileinfo('run.xml').octets(b'<xml/>').oct(1).event(7, 'chunk').oct(1)
write('filemanager', 'download', b'\x03' + download.b)
events = Enc().u16(2).event(7, 'first').event(8, 'second').event(9, 'result').oct(1)
write('filemanager', 'events', b'\x05' + events.b)
write('filemanager', 'events-huge-count', b'\x05' + Enc().u16(0xffff).event(7, 'only').b)
# xml and langpackage: the meta information of a language package and hostile documents.
meta = '''<?xml version="1.0" encoding="UTF-8"?>
<LanguageMetaInformation Type="Object" Class ="LanguageMetaInformation">
 <Language Type="String">de</Language>
 <DisplayName Type="String">Deutsch</DisplayName>
 <SoftwareVersion Type="String">4.1.0.33</SoftwareVersion>
 <LanguagePackageVersion Type="String">1</LanguagePackageVersion>
</LanguageMetaInformation>
'''
for t in ('xml', 'langpackage'):
    write(t, 'meta', meta.encode())
    write(t, 'meta-signed', (meta + '\n<!-- Ondrivo_CHECKSUM 1B2M2Y8AsgTpgAmY7PhCfg==-->').encode())
    write(t, 'entities', b'<?xml version="1.0"?>\n<!DOCTYPE LanguageMetaInformation [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;">]>\n<LanguageMetaInformation Type="Object" Class="LanguageMetaInformation"><Language Type="String">&c;</Language></LanguageMetaInformation>')
    write(t, 'external-entity', b'<?xml version="1.0"?>\n<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/hostname">]>\n<LanguageMetaInformation Type="Object" Class="LanguageMetaInformation"><Language Type="String">&x;</Language></LanguageMetaInformation>')
write('xml', 'deep', ('<a>' * 300 + '</a>' * 300).encode())
write('xml', 'not-well-formed', meta.replace('</DisplayName>', '</Display>').encode())
write('xml', 'list', b'<LanguageMetaInformation Type="Object" Class="LanguageMetaInformation"><TranslationFiles Type="List"><Item Type="String">a</Item><Item Type="String">b</Item></TranslationFiles></LanguageMetaInformation>')
# Beyond the bounds: well-formed, and not well-formed on a line before the refusal.
attributes = ''.join(" a%d='1'" % i for i in range(130))
write('xml', 'beyond-bounds', ('<r' + attributes + '/>').encode())
write('xml', 'beyond-bounds-not-well-formed', ('TF-8"?>\n<r ' + '=' * 300 + '>').encode())
# The shapes whose reading cost grew faster than their size, and their neighbours: namespaces
# declared over many levels, markup hidden in UTF-7 and EBCDIC, text entities referenced many times
# (in content, in a value, in the document type), attributes the document type declares.
nested = '<r>' + ''.join('<n' + ''.join(' xmlns:p%d_%d="u"' % (l, i) for i in range(20)) + '>' for l in range(20)) + '<a/>' * 2000 + '</n>' * 20 + '</r>'
def utf7(text):
    runs = {'<': '+ADw-', '>': '+AD4-', '"': '+ACI-', '=': '+AD0-', '/': '+AC8-'}
    return '<?xml version="1.0" encoding="UTF-7"?>\n' + ''.join(runs.get(c, c) for c in text)
wide = '<LanguageMetaInformation Type="Object"><Language Type="String"' + ''.join(' a%d="1"' % i for i in range(200)) + '>de</Language></LanguageMetaInformation>'
text_entities = '<?xml version="1.0"?>\n<!DOCTYPE LanguageMetaInformation [<!ENTITY t "' + 'x' * 4096 + '">]>\n<LanguageMetaInformation Type="Object" Class="LanguageMetaInformation"><Language Type="String">' + '&t;' * 300 + '</Language></LanguageMetaInformation>'
for t in ('xml', 'langpackage'):
    write(t, 'namespaces-nested', nested.encode())
    write(t, 'utf7-hidden-markup', utf7(wide).encode())
    write(t, 'text-entities', text_entities.encode())
write('xml', 'ebcdic-hidden-markup', ('<?xml version="1.0" encoding="IBM037"?>\n' + wide).encode('cp037'))
write('xml', 'text-entities-in-value', ('<!DOCTYPE r [<!ENTITY t "' + 'x' * 4096 + '">]><r a="' + '&t;' * 300 + '"/>').encode())
write('xml', 'parameter-entities-nested', ('<!DOCTYPE r [<!ENTITY % l0 "<!-- ' + 'x' * 100 + ' -->">' + ''.join('<!ENTITY %% l%d "%s">' % (i, ('&#37;l%d;' % (i - 1)) * 10) for i in range(1, 8)) + '%l7;]><r/>').encode())
write('xml', 'declared-attributes', ('<!DOCTYPE r [<!ATTLIST r ' + ' '.join('a%d CDATA #IMPLIED' % i for i in range(200)) + '>]><r/>').encode())
write('xml', 'prefixes-deep', ("<p:r xmlns:p='u' xmlns:q='v'>" + '<q:a>' * 200 + '<p:x/>' * 2000 + '</q:a>' * 200 + '</p:r>').encode())

# mru: a record (first octet odd) and a settings file (even).
def qds_str(t):
    b = t.encode('utf-16-be'); return struct.pack('>I', len(b)) + b
rec = struct.pack('>ihh', 0x00271828, 1, 0) + qds_str('instrument-01') + struct.pack('>i', 4711) + qds_str('operator')
write('mru', 'record', b'\x01' + rec)
write('mru', 'record-null-strings', b'\x01' + struct.pack('>ihh', 0x00271828, 1, 0) + b'\xff\xff\xff\xff' + struct.pack('>i', 1) + b'\xff\xff\xff\xff')
write('mru', 'record-huge-string', b'\x01' + struct.pack('>ihh', 0x00271828, 1, 0) + b'\x7f\xff\xff\xfe' + b'\0a')
import base64
write('mru', 'settings', b'\x00[General]\nMruConnections\\1\\Connection=@ByteArray(' + rec.replace(b'\\', b'\\\\').replace(b'\0', b'\\0') + b')\nMruConnections\\size=1\n')
write('mru', 'settings-huge-size', b'\x00[General]\nMruConnections\\size=2000000000\nMruConnections\\2\\Connection=x\n')

# zip: archives made by Python's zipfile.
import zipfile, io
def z(entries, **kw):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, 'w', compression=kw.get('c', zipfile.ZIP_DEFLATED)) as f:
        for n, d in entries: f.writestr(n, d)
    return buf.getvalue()
write('zip', 'plain', z([('a.txt', 'hello'), ('dir/b.xml', '<b/>')]))
write('zip', 'stored', z([('a.txt', 'hello')], c=zipfile.ZIP_STORED))
write('zip', 'parent', z([('../escape.txt', 'x')]))
write('zip', 'absolute', z([('/tmp/abs.txt', 'x')]))
write('zip', 'ratio', z([('zeros', b'\0' * 60000)]))
buf = io.BytesIO()
with zipfile.ZipFile(buf, 'w') as f:
    info = zipfile.ZipInfo('link'); info.external_attr = (0o120777 << 16); info.create_system = 3
    f.writestr(info, '../outside')
write('zip', 'symlink', buf.getvalue())
