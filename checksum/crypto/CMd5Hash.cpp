/*
 * Computes the digest through Qt in one call, without the loaded digest module.
 */
#include "CMd5Hash.h"

#include <QCryptographicHash>

QByteArray CMd5Hash::Hash(const QByteArray& bytes) const
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}
