// Tag search by plain substrings: tolerant of broken documents, blind to attributes.
#pragma once

#include <QString>

namespace zr::runtime {

QString XmlNodeValue(const QString& Document, const QString& Name, int Occurence,
                     const QString& Default);
QString XmlNodeValueExt(const QString& Document, const QString& Name, int Occurence,
                        const QString& Default);
QString XmlNodeValueExt2(const QString& Document, const QString& Name, int Occurence,
                         const QString& Default);
int XmlNodeCountExt(const QString& Document, const QString& Name);
QString XmlTagValue(const QString& Document, const QString& TagName, int Occurence,
                    const QString& Default);

}  // namespace zr::runtime
