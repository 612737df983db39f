// Product, publication, balance and purchase operations of the session:
// each sends one command on the calling thread and, unless silent, shows the
// platform's message through the dialog provider.
#pragma once

#include <QString>
#include <QStringList>

#include "core/records/ClientRecords.h"

namespace zr::core::services {

// Products whose name begins with ProductsInitials; "*" first in each given
// list WithAll. The number of products, -1 when the request failed.
int GetProductsFromText(QStringList& Products, QStringList& ProductsIDs, QStringList* ProductsCosts,
                        const QString& ProductsInitials, bool WithAll, bool Silent);
// The product's reply slots replace *ProductsDara; false offline or failed.
bool GetProductInfos(QStringList* ProductsDara, qint64 ProdID, qint64 PubProdID, bool Silent);

// Removals after the user confirms; true only when the platform said "OK".
bool PubProductDelete(qint64 PubProdID, const QString& ProdName, bool Silent);
bool PubProductsDelete(const QStringList& PubProdIDs, const QString& PubName, bool Silent);
bool PublicationDelete(qint64 PubID, const QString& PubdName, bool Silent);

// The balance of CurrencyCode (0 when not listed), -1 offline or failed;
// the given lists take the currency codes and balances.
double GetAccountBalances(qint64 AccountID, const QString& CurrencyCode, QStringList* Currencies,
                          QStringList* Balances);

// A purchase: ResultBoolean tells "OK", ResultString the platform's text.
// The financial code is never logged or kept on disk.
records::TAllResultType BuyProduct(const records::TZRPurchaseInfos& ZRPurchaseInfos);

}  // namespace zr::core::services
