// The runtime layer's fixed tables.
#include "script/runtime/layer/LayerTables.h"

namespace zr::runtime {

// Builds the layer's constant lists afresh on each call, so a caller may change its copy freely.
// The layer's constructor takes the keywords, RecordRole puts the column text into the state, and
// StartNamedParts keeps the character lists. Nothing here reads settings or shared state, so the
// order of the calls does not matter.
QStringList DbKeywords() {
  // The leading blank is part of each entry: a plain search for " zrsms" finds it in "from zrsms"
  // but not in "xzrsms", nor at the very start of a text.
  return {" zraccounts",   " zraccountb",         " zraccountt",   " zraccountr",    " zraccountm",
          " zraccountp",   " zrpaymentsrequests", " zrparameters", " zrcrm",         " zrussd",
          " zrmessenger",  " zrcomments",         " zrvotes",      " zrevents",      " zrsms",
          " zractivities", " zrpoduct",           " zrmedia",      " zrconnections", " zrterminal",
          " zrbusines",    " zrfinancial"};
}

// The compiler joins the adjacent pieces into one text without adding anything between them, so
// each piece has to end with its own comma and line break. The last name carries neither; a name
// added after it must first give "IDDateTime" a comma, or the two run together.
QString AccessPointFields() {
  return QStringLiteral(
      "NEng,\nFolderID,\nCountryPhoneCode,\nLiveAccessPoint,\nAccountID,\nOperatorID,\n"
      "AccessPointHeaderID,\nCRMFileHeader,\nImportSecirityID,\nCRMFileAutorisedAccesses,\n"
      "EndPointInquiryID,\nEndPointVoteID,\nLastTicketAutoIncrementID,\nCompetitionMatchNEng,\n"
      "StaticTextSize,\nStaticTextLinesCount,\nCompetitionMatchID,\nName,\nAccessPointType,\n"
      "InquiryType,\nTypeValue,\nDisabled,\nActive,\nRequirePin,\nRequirePwd,\nToPublic,\n"
      "PromptDescription,\nMapToCRM,\nDisplayExpresionReturn,\nDisabledAds,\nGateWay,\n"
      "MenuIconsType,\nMenuItemsIDsHide,\nCRMCodeRequestMsg,\nAcessExpression,\n"
      "OnBeforeVoteCode,\nOnbeforeVoteKey,\nOnAfterVoteCode,\nOnAfterVoteKey,\n"
      "AcessExpressionKey,\nCRMSearchHintFieldExpression,\nCRMCodeNotFoundMsg,\n"
      "PromptRedirectAddress,\nAuthorisedHaveAllAccess,\nOnBeforeVoteDisplayResult,\n"
      "OnAfterVoteDisplayResult,\nToPublicOwnDataOnly,\nRepetiton,\nSelectCount,\n"
      "RateSelectOver,\nShowStartistics,\nSuspended,\nSkipBilling,\nAllowInsufficientBalance,\n"
      "AdditionalAccessSessionsCount,\nBillOnlyDefaultSession,\nAllowDuplicates,\n"
      "ShowBillingDetail,\nSocialShareDisabled,\nAssignBillingToCRMSecurity,\nMinimumBetAmount,\n"
      "MaximumBetAmount,\nMaxBetTicketGain,\nTerminalType,\nMaxmenuitemstextlength,\n"
      "SystemReadOnly,\nDenySubCredit,\nBetMaxCombine,\nBetMinCombine,\n"
      "DisableNativeSocialOptions,\nRestrictUserPhoneToCRMPhone,\nCRMLineSecurity,\n"
      "CRMSearhHintAutoPromptPhoneMatch,\nCRMAuthAllowEnabled,\nCRMSearchHintLimit,\n"
      "BillingNotifications,\nSystemItemsMultiSelect,\nExposedAsAPI,\nExposedAsWebAPI,\n"
      "DeepCatching,\nStaticMinimize,\nDefaultCurrency,\nFieldsIDs,\nImagesIDs,\nHintsIDs,\n"
      "FieldsStates,\nFieldsStatesVirtual,\nFields,\nFieldsExpressions,\nFieldsAlias,\n"
      "FieldsIDs1,\nFields1,\nFieldsStates1,\nFieldsAlias1,\nSubInquiriesIDs,\nSubVoteIDs,\n"
      "FieldsCosts,\nFieldsVotesLimits,\nFieldsActivitiesIDs,\nFieldsDirectLinks,\nAuthorised,\n"
      "AuthorizedCodes,\nSharedIDs,\nAdministrators,\nDonotBillThese,\nBillOnlyThese,\n"
      "UserRequirements,\nCompetitionMatchOdds,\nCompetitionMatchOddsNames,\n"
      "CompetitionMatchOddsNames1,\nCompetitionMatchOddsIDs,\nCompetitionMatchOddsIs3Ways,\n"
      "AuthorisationAccessRestrictionMsg,\nExpiry,\nExpiryTime,\nStartDate,\nStartTime,\n"
      "ActivationDate,\nSocialItemsDisplay,\nMenuDefaultMagins,\nMenuActivityDefaultMagins,\n"
      "MenuDefaultColor,\nMenuDefaultBorderColor,\nMenuDefaultTextColor,\nActivationIDDate,\n"
      "IDExpiry,\nIDExpiryTime,\nIDStartDate,\nIDStartTime,\nLogoImageID,\nDescription,\n"
      "FinalMessage,\nStaticText,\nFileType,\nIDDate,\nDateTime,\nLastUpdateDateTime,\n"
      "LastUpdateIDDateTime,\nLastUpdateDateTimeProduction,\nLastUpdateIDDateTimeProduction,\n"
      "IDDateTime");
}

TCharacterTables CharacterTables() {
  // Characters are given as code numbers, so the table does not depend on the encoding the source
  // is saved in. Being static, the rows are shared by all calls.
  static const struct {
    char16_t character;
    const char* entity;
  } rows[] = {{0x00e0, "&agrave;"}, {0x00e2, "&acirc;"},  {0x00e4, "&auml;"},  {0x00e7, "&ccedil;"},
              {0x00e8, "&egrave;"}, {0x00e9, "&eacute;"}, {0x00ea, "&ecirc;"}, {0x00eb, "&euml;"},
              {0x00ee, "&icirc;"},  {0x00ef, "&iuml;"},   {0x00f4, "&ocirc;"}, {0x00f6, "&ouml;"},
              {0x00f9, "&ugrave;"}, {0x00fb, "&ucirc;"},  {0x00fc, "&uuml;"}};
  TCharacterTables tables;
  for (const auto& row : rows) {
    tables.French << QString(QChar(row.character));
    // The number is written in base 16, padded with zeros to four digits, as a JSON escape
    // requires: 0x00e7 gives "e7", then "00e7", and the entry is a backslash followed by "u00e7".
    // The cast makes it format as a number, not as a character.
    tables.Unicode << QStringLiteral("\\u%1").arg(int(row.character), 4, 16, QChar(u'0'));
    tables.Html << QString::fromLatin1(row.entity);
  }
  return tables;
}

}  // namespace zr::runtime
