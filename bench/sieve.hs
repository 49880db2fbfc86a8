-- The lazy sieve: each prime removes its multiples from the rest of a
-- lazily built list; the 2001st prime is 17393.
import System.Exit

sieve :: [Integer] -> [Integer]
sieve (p : t) = p : sieve [x | x <- t, x `mod` p /= 0]

main :: IO ()
main = if sieve [2 ..] !! 2000 == 17393 then exitWith ExitSuccess else exitWith (ExitFailure 1)
