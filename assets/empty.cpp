// SPDX-License-Identifier: LicenseRef-proprietary
// Keeps the assets library non-empty before any picture exists.
